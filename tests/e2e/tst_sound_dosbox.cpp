// The sound, mixer and MIDI pages and their dialogs driven through every value they offer under
// Debian's DOSBox 0.74-3: each round sets the values with the widgets, the program writes the
// game's configuration file for a run, and DOSBox reads it without a complaint and gives every key
// back with "config -writeconf". Mixer levels set on the page reach the run's "mixer" listing, and
// values only other emulators take are written as 0.74-3 takes them while the record keeps them.

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "common/ConfValues.h"
#include "common/Controls.h"
#include "common/FactsFixtures.h"
#include "common/MixerControls.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "data/GamesListWriter.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "platform/HostMidi.h"
#include "settings/sound/MidiPage.h"
#include "settings/sound/MixerPage.h"
#include "settings/sound/MixerSettingsDialog.h"
#include "settings/sound/SampleRateDialog.h"
#include "settings/sound/SoundBaseAddressDialog.h"
#include "settings/sound/SoundDevicesPage.h"
#include "settings/sound/SoundIrqDmaDialog.h"
#include "ui/SegmentedWidget.h"

using namespace settings;
using mvtest::fileText;

using mvtest::parseConf;

namespace {

constexpr int kRounds = 9; // three MIDI outputs by three MPU-401 interfaces

bool sameValue(const QString &written, const QString &reported)
{
    if (written.compare(reported, Qt::CaseInsensitive) == 0)
        return written == reported || written.toLower() == QLatin1String("true")
            || written.toLower() == QLatin1String("false");
    return false;
}

using mvtest::child;

void setUpApp(const QString &configurations)
{
    resetAppForTesting();
    App.Games.assign(1, conftest::standardSlot(conftest::dosbox074()));
    App.PathToConfigurations = configurations;
    mvtest::useRealDosbox074();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.CurrentSelGame = 0;
}

// Clicks the segment `index` of a row of plain segment buttons, when it is offered.
bool press(QWidget *page, const QString &name)
{
    auto *button = page->findChild<QPushButton *>(name);
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace

class TestSoundDosbox : public QObject
{
    Q_OBJECT

private:
    // Writes the game's file for a run and has DOSBox read its keys; returns the written keys.
    QHash<QString, QString> writeAndCheck(const QString &folder);

    QHash<QString, QSet<QString>> m_written;

private slots:
    void initTestCase()
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void everyOfferedValue_data();
    void everyOfferedValue();
    void everyValueReachedDosbox();
    void mixerLevelsReachTheRun();
    void otherEmulatorsValues();
};

QHash<QString, QString> TestSoundDosbox::writeAndCheck(const QString &folder)
{
    const emulator::ConfWriteResult result = emulator::writeConfForRun();
    if (!result.ok())
        qFatal("not written: %s", qPrintable(result.errorText));
    // The keys only: the GUS driver lines need the Toolbox drive, which has runs of its own.
    QString text = fileText(result.path);
    const QString autoexec = QStringLiteral("\n[autoexec]\n");
    text.truncate(text.indexOf(autoexec) + autoexec.size());
    const QString confPath = QDir(folder).filePath(QStringLiteral("keys.conf"));
    const QString reportPath = QDir(folder).filePath(QStringLiteral("reported.conf"));
    if (!mvtest::writeFile(confPath, text.toUtf8()))
        qFatal("cannot write %s", qPrintable(confPath));
    const mvtest::DosboxRun run
        = mvtest::runDosbox({QStringLiteral("-conf"), confPath, QStringLiteral("-c"),
                             QStringLiteral("config -writeconf ") + reportPath,
                             QStringLiteral("-c"), QStringLiteral("exit")},
                            folder);
    [&] {
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        // The host's "Can't open sequencer/device" lines say that it has no MIDI output, not that
        // a value was refused.
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
    }();
    const QHash<QString, QString> written = parseConf(text);
    const QHash<QString, QString> reported = parseConf(fileText(reportPath));
    [&] {
        QVERIFY2(!reported.isEmpty(), qPrintable(run.output));
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            QVERIFY2(reported.contains(it.key()),
                     qPrintable(it.key() + QStringLiteral(" not read")));
            QVERIFY2(sameValue(it.value(), reported.value(it.key())),
                     qPrintable(it.key() + QStringLiteral(": wrote \"") + it.value()
                                + QStringLiteral("\", DOSBox has \"") + reported.value(it.key())
                                + QLatin1Char('"')));
        }
    }();
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        m_written[it.key()].insert(it.value().toLower());
    return written;
}

void TestSoundDosbox::everyOfferedValue_data()
{
    QTest::addColumn<int>("round");
    for (int round = 0; round < kRounds; ++round)
        QTest::newRow(qPrintable(QStringLiteral("round %1").arg(round))) << round;
}

void TestSoundDosbox::everyOfferedValue()
{
    MV_REQUIRE_DOSBOX();
    QFETCH(int, round);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setUpApp(dir.filePath(QStringLiteral("Configurations")));
    mvtest::RecordingSink sink;
    const EmulatorFacts facts = conftest::dosbox074();
    const bool odd = round % 2 == 1;
    App.MountToolboxasdrive = round % 4 == 1 ? QStringLiteral("Y:") : QStringLiteral("T:");
    QWidget window;
    window.show();

    // The sound devices page, tab by tab.
    auto *sound = new SoundDevicesPage(&window);
    sound->showSlot(0, facts);
    auto *tabs = child<QTabWidget>(sound, "TabPanelSnd");
    // Seven cards: five tiles, three of them with a Pro variant (the Vibra is not offered).
    const int tile = round % 5;
    QVERIFY(press(sound, QStringLiteral("BlasterCanvas%1").arg(tile)));
    auto *pro = child<QCheckBox>(sound, "SBlasterCb1");
    if (pro->isVisibleTo(sound) && pro->isChecked() != (round >= 5 && tile >= 1))
        pro->click();
    if (child<QCheckBox>(sound, "SBlasterCb0")->isChecked() != odd)
        child<QCheckBox>(sound, "SBlasterCb0")->click();
    tabs->setCurrentIndex(1);
    if (child<QCheckBox>(sound, "GusCb")->isChecked() != true)
        child<QCheckBox>(sound, "GusCb")->click();
    child<QRadioButton>(sound, QStringLiteral("UltraRadio%1").arg(round % 2))->click();
    tabs->setCurrentIndex(2);
    QVERIFY(press(sound, QStringLiteral("SegCtrlTandy%1").arg(round % 3)));
    tabs->setCurrentIndex(3);
    if (child<QCheckBox>(sound, "SndOtherCb0")->isChecked() != odd)
        child<QCheckBox>(sound, "SndOtherCb0")->click();
    if (child<QCheckBox>(sound, "SndOtherCb1")->isChecked() == odd)
        child<QCheckBox>(sound, "SndOtherCb1")->click();
    tabs->setCurrentIndex(4);
    // The modes offered, in turn, the boxes' modes among them: a box is used in its own mode
    // pair, ticked for the variant and unticked for the plain mode.
    QStringList modes;
    for (int i = 0; i < 5; ++i) {
        if (child<QPushButton>(sound, QStringLiteral("SegCtrlOplMode%1").arg(i))->isEnabled())
            modes << QStringLiteral("SegCtrlOplMode%1").arg(i);
    }
    modes << QStringLiteral("OplCb0") << QStringLiteral("OplCb1");
    const QString mode = modes.at(round % modes.size());
    const int pairBox = mode.startsWith(QLatin1String("OplCb")) ? mode.right(1).toInt() : -1;
    QVERIFY(
        press(sound, pairBox >= 0 ? QStringLiteral("SegCtrlOplMode%1").arg(2 + pairBox) : mode));
    for (int box = 0; box < 2; ++box) {
        auto *tick = child<QCheckBox>(sound, QStringLiteral("OplCb%1").arg(box));
        if (tick->isEnabled() && tick->isChecked() != (box == pairBox))
            tick->click();
    }
    QStringList emus;
    for (int i = 0; i < 5; ++i) {
        if (child<QPushButton>(sound, QStringLiteral("SegCtrlOplEmu%1").arg(i))->isEnabled())
            emus << QStringLiteral("SegCtrlOplEmu%1").arg(i);
    }
    QVERIFY(press(sound, emus.at(round % emus.size())));

    // Each rate type at the round's rate; the global rate in the last round.
    const QList<qint64> rates = sampleRates(facts);
    for (RateType type :
         {RateType::Mixer, RateType::Gus, RateType::Tandy, RateType::PcSpeaker, RateType::Opl}) {
        auto *dialog = SampleRateDialog::openFor(&window, 0, type, facts);
        child<QPushButton>(dialog, QStringLiteral("SegCtrlSample%1").arg(round % rates.size()))
            ->click();
        if (type == RateType::Mixer) {
            auto *global = child<QCheckBox>(dialog, "SampleCb");
            global->setChecked(round == kRounds - 1);
        }
        dialog->accept();
    }
    if (round == kRounds - 1)
        QVERIFY(slotAt(0).SetGlobalRate);

    // Base addresses, IRQs and DMA channels of both cards.
    for (SoundCard card : {SoundCard::SoundBlaster, SoundCard::Gus}) {
        const int shift = card == SoundCard::Gus ? 3 : 0;
        auto *base = SoundBaseAddressDialog::openFor(&window, 0, card, facts);
        auto *segments = child<ui::SegmentedWidget>(base, "SegCtrlBase");
        segments->segment((round + shift) % segments->count())->click();
        base->accept();
        auto *irqDma = SoundIrqDmaDialog::openFor(&window, 0, card, facts);
        auto *irq = child<QSlider>(irqDma, "IrqSlider");
        irq->setValue((round + shift) % (irq->maximum() + 1));
        auto *dma = child<QSlider>(irqDma, "DmaSlider0");
        dma->setValue((round + shift) % (dma->maximum() + 1));
        auto *hdma = child<QSlider>(irqDma, "DmaSlider1");
        hdma->setValue((round + 1) % (hdma->maximum() + 1));
        irqDma->accept();
    }

    // The further mixer settings: each block size, the prebuffer at 0, 1, 100 and between.
    auto *mixerSettings = MixerSettingsDialog::openFor(&window, 0, facts);
    auto *blocks = child<QSlider>(mixerSettings, "MxrOtherSlider0");
    blocks->setValue(round % (blocks->maximum() + 1));
    auto *prebuffer = child<QSlider>(mixerSettings, "MxrOtherSlider1");
    prebuffer->setValue(round == 0 ? 0 : round == 2 ? 100 : round * 7);
    if (round == 1) {
        prebuffer->setValue(0);
        child<QToolButton>(mixerSettings, "UpDownArrows11Up")->click();
    }
    child<QCheckBox>(mixerSettings, "CheckBox1")->setChecked(round % 4 == 3);
    mixerSettings->accept();

    // The MIDI page: each output with each interface, a configuration every other round.
    auto *midi = new MidiPage(&window);
    midi->showSlot(0, facts);
    QVERIFY(press(midi, QStringLiteral("CanvasMIDI%1").arg(round % 3)));
    QVERIFY(press(midi, QStringLiteral("CanvasMpu%1").arg(round / 3)));
    auto *field = child<QLineEdit>(midi, "TextField1");
    field->selectAll();
    QTest::keyClicks(field, odd ? QStringLiteral("128:0") : QStringLiteral(" "));
    if (!odd)
        QTest::keyClick(field, Qt::Key_Backspace);

    const QHash<QString, QString> written = writeAndCheck(dir.path());
    QCOMPARE(written.value("sblaster.sbtype"), slotAt(0).SndCard);
    QCOMPARE(written.value("gus.ultradir"),
             round % 2 == 0 ? QStringLiteral("C:/ULTRASND")
                            : App.MountToolboxasdrive + QStringLiteral("/ULTRASND"));
    QCOMPARE(written.value("mixer.blocksize"), QString::number(slotAt(0).MixerBuffersize));
    QCOMPARE(written.value("mixer.prebuffer"), QString::number(slotAt(0).MixerPrebuffer));
    if (round <= 2)
        QCOMPARE(slotAt(0).MixerPrebuffer, QList<qint64>({0, 1, 100}).at(round));
    QCOMPARE(written.value("midi.mididevice"), core::midiDevices(facts).at(round % 3));
    QCOMPARE(written.value("midi.mpu401"), core::mpu401Modes(facts).at(round / 3));
    QCOMPARE(written.value("midi.midiconfig"), odd ? QStringLiteral("128:0") : QString());
    QCOMPARE(written.value("mixer.nosound").toLower(),
             round % 4 == 3 ? QStringLiteral("true") : QStringLiteral("false"));
    if (round == kRounds - 1)
        QCOMPARE(written.value("gus.gusrate"), written.value("speaker.pcrate"));
}

// The rounds carried every value each page and dialog offers under 0.74.
void TestSoundDosbox::everyValueReachedDosbox()
{
    MV_REQUIRE_DOSBOX();
    if (m_written.isEmpty())
        QSKIP("the rounds did not run");
    const EmulatorFacts facts = conftest::dosbox074();
    const auto reached = [this](const char *key, const QStringList &values) {
        for (const QString &value : values)
            QVERIFY2(m_written.value(QLatin1String(key)).contains(value.toLower()),
                     qPrintable(QLatin1String(key) + QStringLiteral(" never ") + value));
    };
    const auto numbers = [](const QList<qint64> &values) {
        QStringList texts;
        for (qint64 value : values)
            texts << QString::number(value);
        return texts;
    };
    QStringList cards = core::sbTypes(facts);
    reached("sblaster.sbtype", cards);
    reached("sblaster.sbbase", core::soundBases(facts));
    reached("gus.gusbase", core::soundBases(facts));
    reached("sblaster.irq", numbers(core::soundIrqs(facts)));
    reached("gus.gusirq", numbers(core::soundIrqs(facts)));
    reached("sblaster.dma", numbers(core::soundDmas(facts)));
    reached("sblaster.hdma", numbers(core::soundDmas(facts)));
    reached("gus.gusdma", numbers(core::soundDmas(facts)));
    reached("sblaster.oplmode", core::oplModes(facts));
    reached("sblaster.oplemu", core::oplEmus(facts));
    reached("speaker.tandy", core::tandyModes(facts));
    reached("mixer.rate", numbers(sampleRates(facts)));
    reached("sblaster.oplrate", numbers(sampleRates(facts)));
    reached("gus.gusrate", numbers(sampleRates(facts)));
    reached("speaker.tandyrate", numbers(sampleRates(facts)));
    reached("speaker.pcrate", numbers(sampleRates(facts)));
    reached("mixer.blocksize", numbers(core::mixerBlockSizes(facts)));
    reached("mixer.prebuffer", {"0", "1", "100"});
    reached("midi.mididevice", {"default", "alsa", "oss"});
    reached("midi.mpu401", core::mpu401Modes(facts));
    reached("gus.ultradir", {"C:/ULTRASND", "Y:/ULTRASND", "T:/ULTRASND"});
    reached("speaker.pcspeaker", {"true", "false"});
    reached("speaker.disney", {"true", "false"});
    reached("sblaster.sbmixer", {"true", "false"});
}

// Levels set on the mixer page, linked, unlinked, stepped and muted, in the run's "mixer" listing.
void TestSoundDosbox::mixerLevelsReachTheRun()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setUpApp(dir.filePath(QStringLiteral("Configurations")));
    GameSlot &g = slotAt(0);
    g.SndCard = QStringLiteral("sb16");
    g.gus = false;
    g.MixerLeftCrnt.fill(100);
    g.MixerRightCrnt.fill(100);
    g.MixerSimultan.fill(true);
    g.MixerMute.fill(false);
    QWidget window;
    auto *mixer = new MixerPage(&window);
    mixer->showSlot(0, conftest::dosbox074());
    child<QSlider>(mixer, "MixerSlider0")->setValue(80); // master, linked
    mvtest::pickMixerChannel(mixer, 1);
    child<QCheckBox>(mixer, "MxrCheckbox0")->click(); // the Sound Blaster unlinked
    child<QSlider>(mixer, "MixerSlider0")->setValue(60);
    child<QSlider>(mixer, "MixerSlider1")->setValue(90);
    mvtest::pickMixerChannel(mixer, 2);
    child<QCheckBox>(mixer, "MxrCheckbox1")->click(); // FM muted
    mvtest::pickMixerChannel(mixer, 4);
    for (int i = 0; i < 3; ++i)
        child<QToolButton>(mixer, "UpDownArrowMxr0Up")->click(); // the speaker to 103

    const emulator::ConfWriteResult result = emulator::writeConfForRun();
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    const QString text = fileText(result.path);
    const QString autoexec = QStringLiteral("\n[autoexec]\n");
    const qsizetype at = text.indexOf(autoexec);
    QVERIFY(at > 0);
    QString mixerLine;
    for (const QString &line : text.mid(at).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("mixer ")))
            mixerLine = line;
    }
    QVERIFY2(!mixerLine.isEmpty(), qPrintable(text));
    // The written keys with a run of our own: the mixer line, then the listing into a file.
    const QString drive = dir.filePath(QStringLiteral("c"));
    QVERIFY(QDir().mkpath(drive));
    const QString run = text.left(at + autoexec.size()) + QStringLiteral("mount c \"") + drive
        + QStringLiteral("\"\nc:\n") + mixerLine
        + QStringLiteral("\nmixer > c:\\MIXER.TXT\nexit\n");
    const mvtest::DosboxRun ran = mvtest::runDosboxConf(run, dir.path());
    QVERIFY2(ran.started && ran.finished, qPrintable(ran.output));
    QVERIFY2(mvtest::dosboxComplaints(ran.output).isEmpty(), qPrintable(ran.output));
    QString listing;
    for (const QString &entry : QDir(drive).entryList(QDir::Files)) {
        if (entry.compare(QLatin1String("MIXER.TXT"), Qt::CaseInsensitive) == 0)
            listing = fileText(QDir(drive).filePath(entry));
    }
    for (const char *level : {"MASTER\\s+80:80", "SB\\s+60:90", "FM\\s+0:0", "SPKR\\s+103:103"})
        QVERIFY2(listing.contains(QRegularExpression(QLatin1String(level))), qPrintable(listing));
}

// Values only other emulators take: shown adapted under 0.74, the record unchanged, written as
// 0.74-3 takes them, and shown as chosen again under their own emulator.
void TestSoundDosbox::otherEmulatorsValues()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setUpApp(dir.filePath(QStringLiteral("Configurations")));
    App.Games.resize(2);
    App.NumberOfGames = 1;
    GameSlot &g = slotAt(0);
    g.SndCard = QStringLiteral("sb16vibra");
    g.MixerBuffersize = 3072;
    g.OplMode = QStringLiteral("opl3gold");
    g.OplEmu = QStringLiteral("nuked");
    g.PCSpeakerStr = QStringLiteral("impulse");
    g.MidiDevice = QStringLiteral("coremidi");
    g.MidiMpu401 = QStringLiteral("x");
    g.MidiConfig = QStringLiteral("128:0\nsecond");
    g.MixerLeftCrnt[0] = 250;
    g.MixerRightCrnt[0] = -5;
    g.MixerSimultan[0] = false;
    const GameSlot stored = g;
    const EmulatorFacts release = conftest::dosbox074();

    QWidget window;
    auto *sound = new SoundDevicesPage(&window);
    auto *mixer = new MixerPage(&window);
    auto *midi = new MidiPage(&window);
    sound->showSlot(0, release);
    mixer->showSlot(0, release);
    midi->showSlot(0, release);
    QVERIFY(child<QPushButton>(sound, "BlasterCanvas0")->isChecked());
    QVERIFY(!child<QCheckBox>(sound, "SBlasterCb1")->isVisibleTo(sound));
    QCOMPARE(child<QSlider>(mixer, "MixerSlider0")->value(), 200);
    QVERIFY(child<QPushButton>(midi, "CanvasMIDI0")->isChecked());
    QVERIFY(child<QPushButton>(midi, "CanvasMpu2")->isChecked());
    auto *dialog = MixerSettingsDialog::openFor(&window, 0, release);
    QCOMPARE(dialog->value().blockSize, qint64(1024));
    dialog->reject();
    QVERIFY(slotAt(0) == stored);

    const QHash<QString, QString> written = writeAndCheck(dir.path());
    QCOMPARE(written.value("sblaster.sbtype"), QStringLiteral("sb16"));
    QCOMPARE(written.value("mixer.blocksize"), QStringLiteral("1024"));
    QCOMPARE(written.value("midi.mididevice"), QStringLiteral("default"));
    QCOMPARE(written.value("midi.mpu401"), QStringLiteral("intelligent"));
    QCOMPARE(written.value("midi.midiconfig"), QStringLiteral("128:0 second"));
    const emulator::ConfWriteResult again = emulator::writeConfForRun();
    QVERIFY(again.ok());
    QVERIFY2(fileText(again.path).contains(QStringLiteral("mixer master 200:0")),
             qPrintable(fileText(again.path)));
    QCOMPARE(slotAt(0).SndCard, stored.SndCard);
    QCOMPARE(slotAt(0).MixerBuffersize, stored.MixerBuffersize);
    QCOMPARE(slotAt(0).MidiDevice, stored.MidiDevice);
    QCOMPARE(slotAt(0).MixerLeftCrnt[0], qint64(250));

    // Under their own emulators the values show as chosen; no emulator the program knows takes a
    // block of 3072 samples any more (DOSBox-X 2023.03.31 refuses it), so that shows as 1024.
    const EmulatorFacts dbx = mvtest::emulatorFacts(QStringLiteral("DbxApp"), 74, {}, "2020");
    sound->showSlot(0, dbx);
    QVERIFY(child<QCheckBox>(sound, "SBlasterCb1")->isChecked());
    dialog = MixerSettingsDialog::openFor(&window, 0, dbx);
    QCOMPARE(dialog->value().blockSize, qint64(1024));
    dialog->reject();
    const EmulatorFacts staging
        = mvtest::emulatorFacts(QStringLiteral("Staging"), 81, {}, QStringLiteral("2024"));
    sound->showSlot(0, staging);
    // Staging emulates the OPL with Nuked alone and reads no choice: none is offered.
    QVERIFY(!child<QPushButton>(sound, "SegCtrlOplEmu4")->isEnabled());
    QVERIFY(child<QCheckBox>(sound, "OplCb1")->isChecked());
    QVERIFY(child<QPushButton>(sound, "SegCtrlPCSpeaker1")->isChecked());
}

MV_TEST_MAIN(TestSoundDosbox)
#include "tst_sound_dosbox.moc"
