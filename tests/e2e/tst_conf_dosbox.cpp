// The configuration files the writer makes for Debian's DOSBox 0.74-3, read by the real emulator:
// it takes every line without a complaint, and what it reports with "config -writeconf" is what we
// wrote. The settings are varied over rounds so that every value the dialect table allows for a key
// reaches DOSBox at least once.

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "common/ConfValues.h"
#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunReach.h"
#include "platform/HostMidi.h"
#include "platform/HostVideo.h"
#include "platform/SerialDevices.h"
#include "settings/keyboard/KeyboardLayouts.h"

using namespace emulator;

using mvtest::fileText;

using mvtest::parseConf;

namespace {

bool sameValue(const QString &written, const QString &reported)
{
    static const QStringList bools = {QStringLiteral("true"), QStringLiteral("false")};
    if (bools.contains(written.toLower()) && bools.contains(reported.toLower()))
        return written.compare(reported, Qt::CaseInsensitive) == 0;
    return written == reported;
}

template<typename T> T pick(const QList<T> &values, int round)
{
    return values.at(round % values.size());
}

// A serial line this computer has, for the ports' directserial rounds; the writer switches off
// a port whose device is none. Empty where the computer has no serial line at all.
QString serialLine()
{
    static const QString line = [] {
        QStringList names = platform::hostSerialDevices();
        names << QStringLiteral("ttyS0");
        for (const QString &name : std::as_const(names)) {
            if (emulator::isSerialDevice(QStringLiteral("/dev/") + name))
                return name;
        }
        return QString();
    }();
    return line;
}

QString word(const QStringList &words, int round)
{
    return words.at(round % words.size());
}

QStringList wordsOf(const char *section, const char *key)
{
    return core::confKey(conftest::dosbox074(), QLatin1String(section), QLatin1String(key)).words;
}

QList<qint64> numbersOf(const char *section, const char *key)
{
    return core::confKey(conftest::dosbox074(), QLatin1String(section), QLatin1String(key)).numbers;
}

constexpr int kRounds = 18; // the longest value set, the scalers

// The game of round `round`: every setting that the 0.74 file carries takes the round's value of
// its key's value set.
GameSlot roundSlot(int round, const QString &folder)
{
    GameSlot s = conftest::standardSlot(conftest::dosbox074());
    const bool odd = round % 2 == 1;
    s.GameTitle = QStringLiteral("Round %1").arg(round);
    s.ProfilShortname = QStringLiteral("Round%1").arg(round);

    // [sdl]
    s.fullscreen = false; // there is no screen to fill
    s.Fulldouble = odd;
    s.KindOfDisplay = {odd ? qint64(2) : qint64(0), odd ? qint64(0) : qint64(2)};
    s.Fullresolution = QStringLiteral("800x600");
    s.Fensterresolution = QStringLiteral("1024x768");
    s.SdlOutput = word(platform::sdl1VideoOutputs(), round);
    s.Autolock = !odd;
    s.MouseSensH = 10 + round * 10;
    const QStringList priorities = wordsOf("sdl", "priority");
    s.Priority = {word(priorities, round), word(priorities, round + 1)};
    s.PathToMapper = folder + QStringLiteral("/mapper");
    s.UseScanCodes = odd;

    // [dosbox]
    s.machinetype = word(wordsOf("dosbox", "machine"), round);
    s.Memsize = round == 0 ? 1 : (round == 1 ? 63 : 1 + (round * 5) % 63);
    s.capturesfldr = folder + QStringLiteral("/capture");

    // [render]
    s.frameskip = round % 11;
    s.aspect = odd;
    s.Scalertype = word(wordsOf("render", "scaler"), round);
    s.ForceScaler = odd;

    // [cpu]: the CPU type and core in turn; the prefetch types take the normal core themselves.
    s.CpuType = word(wordsOf("cpu", "cputype"), round);
    s.CpuCore = word(wordsOf("cpu", "core"), round);
    static const char *const modes[] = {"auto", "max", "value"};
    s.CpuCyclType = QLatin1String(modes[round % 3]);
    s.cpucycling = 3 + round;
    s.UseCyclRmDef = odd;
    s.CpuCyclRmDef = QString::number(2000 + round * 100);
    s.UseCyclPmDef = round % 4 < 2;
    s.CpuCyclPmDef = round % 10;
    s.UseCyclLimit = round % 3 == 0;
    s.CpuCyclLimit = QString::number(10000 + round * 1000);
    s.cycleup = 1 + round;
    s.cycledown = 5 + round;

    // [mixer] and [midi]
    s.Nosound = round % 5 == 4;
    s.MixerRate = pick(numbersOf("mixer", "rate"), round);
    s.MixerBuffersize = pick(numbersOf("mixer", "blocksize"), round);
    // Both ends of the prebuffer range, 0 included, reach DOSBox.
    s.MixerPrebuffer = round == 0 ? 0 : round == 1 ? 100 : round * 5;
    s.MidiMpu401 = word(wordsOf("midi", "mpu401"), round);
    s.MidiDevice = word(platform::hostMidiDevices(), round);
    s.MidiConfig = odd ? QStringLiteral("128:0") : QString();

    // [sblaster], [gus], [speaker]
    s.SndCard = word(wordsOf("sblaster", "sbtype"), round);
    s.SndBase = word(wordsOf("sblaster", "sbbase"), round);
    s.Sndirq = pick(numbersOf("sblaster", "irq"), round);
    s.SndDMA = pick(numbersOf("sblaster", "dma"), round);
    s.SndHDMA = pick(numbersOf("sblaster", "hdma"), round + 1);
    s.SbMixer = !odd;
    s.OplMode = word(wordsOf("sblaster", "oplmode"), round);
    s.OplEmu = word(wordsOf("sblaster", "oplemu"), round);
    s.OplRate = pick(numbersOf("sblaster", "oplrate"), round);
    s.gus = odd;
    s.gusrate = pick(numbersOf("gus", "gusrate"), round + 2);
    s.gusbase = word(wordsOf("gus", "gusbase"), round + 1);
    s.gusirq1 = pick(numbersOf("gus", "gusirq"), round);
    s.gusdma1 = pick(numbersOf("gus", "gusdma"), round);
    s.GusInstalledTo = round % 2;
    s.PCSpeakerStr = odd ? QStringLiteral("false") : QStringLiteral("true");
    s.pcrate = pick(numbersOf("gus", "gusrate"), round + 3);
    s.tandysound = word(wordsOf("speaker", "tandy"), round);
    s.tandyrate = pick(numbersOf("speaker", "tandyrate"), round + 4);
    s.disney = !odd;
    s.SetGlobalRate = round == kRounds - 1;

    // [joystick]
    s.Joysticktype = word(wordsOf("joystick", "joysticktype"), round);
    s.Joysticktimed = odd;
    s.Joystickautofire = !odd;
    s.Joystickswap34 = odd;
    s.Joystickbuttonwrap = !odd;

    // [serial]: the five modes over the four ports, with the options each takes.
    const QStringList serialModes = wordsOf("serial", "serial1");
    for (std::size_t port = 1; port <= 4; ++port) {
        s.Netserial[port] = word(serialModes, round + int(port));
        s.NetUseListenport[port] = true;
        s.NetListenport[port] = 20000 + round * 10 + int(port);
        s.NetUseServer[port] = odd;
        s.NetServer[port] = QStringLiteral("127.0.0.1");
        s.NetUsePort[port] = true;
        s.NetPort[port] = 21000 + round * 10 + int(port);
        s.NetTelnet[port] = odd;
        s.NetUseDTR[port] = !odd;
        s.NetTransparent[port] = odd;
        s.NetInhSocket[port] = false;
        s.NetUseNmRX[port] = s.NetUseTX[port] = true;
        s.NetNmRXDelay[port] = 100;
        s.NetTXDelay[port] = 12;
        s.DsSelectedName[port] = serialLine();
        s.NetUseDsRx[port] = odd;
        s.NetDsRxDelay[port] = 50;
    }

    // [dos] and [ipx]
    s.MemVar = {odd, !odd, odd};
    s.KbdLayoutlistindex = round % 3;
    s.NetipxEnabled = odd;
    return s;
}

} // namespace

class TestConfDosbox : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAppForTesting(); }

    void everyValueOf074_data();
    void everyValueOf074();
    void everyValueReachedDosbox();
    void everyKeyboardLayoutCode();
    void layoutWithoutItsCode();
    void standardProfileThroughTheWriter();

private:
    // Checks one written file against DOSBox; records the values it carried.
    void checkWithDosbox(const QString &confPath, const QString &folder);

    QHash<QString, QSet<QString>> m_written;
};

void TestConfDosbox::checkWithDosbox(const QString &confPath, const QString &folder)
{
    const QString reportPath = QDir(folder).filePath(QStringLiteral("reported.conf"));
    const mvtest::DosboxRun run
        = mvtest::runDosbox({QStringLiteral("-conf"), confPath, QStringLiteral("-c"),
                             QStringLiteral("config -writeconf ") + reportPath,
                             QStringLiteral("-c"), QStringLiteral("exit")},
                            folder);
    QVERIFY2(run.started && run.finished, qPrintable(run.output));
    QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
    if (qEnvironmentVariableIsSet("MV_SHOW_DOSBOX"))
        qDebug().noquote() << run.output;

    const QHash<QString, QString> written = parseConf(fileText(confPath));
    const QHash<QString, QString> reported = parseConf(fileText(reportPath));
    QVERIFY2(!reported.isEmpty(), qPrintable(run.output));
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        QVERIFY2(reported.contains(it.key()), qPrintable(it.key() + QStringLiteral(" not read")));
        QVERIFY2(sameValue(it.value(), reported.value(it.key())),
                 qPrintable(it.key() + QStringLiteral(": wrote \"") + it.value()
                            + QStringLiteral("\", DOSBox has \"") + reported.value(it.key())
                            + QLatin1Char('"')));
        m_written[it.key()].insert(it.value().toLower());
    }
}

void TestConfDosbox::everyValueOf074_data()
{
    QTest::addColumn<int>("round");
    for (int round = 0; round < kRounds; ++round)
        QTest::newRow(qPrintable(QStringLiteral("round %1").arg(round))) << round;
}

void TestConfDosbox::everyValueOf074()
{
    MV_REQUIRE_DOSBOX();
    QFETCH(int, round);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("capture")));

    ConfEnvironment env = conftest::environment();
    env.home = dir.path();
    env.KbdShortname = QStringList {"gr", "fr", "us", "uk", "sp", "it"}.at(round % 6);
    if (round == 0) {
        // An empty language file is a valid one.
        QFile language(dir.filePath(QStringLiteral("german.lng")));
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.close();
        env.UseLanguageFile = true;
        env.PathToLang = QStringLiteral("~/german.lng");
        env.langexists = true;
    }
    const ConfText conf = buildConfText(roundSlot(round, dir.path()), conftest::dosbox074(), env);
    // Only the keys are checked here: the rounds' sound drivers and keyboard lines have no drives
    // to run from (the [autoexec] section has end-to-end tests of its own).
    QString text = conf.text;
    const QString autoexec = QStringLiteral("\n[autoexec]\n");
    text.truncate(text.indexOf(autoexec) + autoexec.size());
    const QString path = dir.filePath(QStringLiteral("round.conf"));
    QVERIFY(writeConfFile(path, text).ok());
    checkWithDosbox(path, dir.path());
}

// The table reached every value of the 0.74 value sets.
void TestConfDosbox::everyValueReachedDosbox()
{
    MV_REQUIRE_DOSBOX();
    if (m_written.isEmpty())
        QSKIP("the rounds did not run");
    const EmulatorFacts release = conftest::dosbox074();
    const QStringList keys = {"sdl.output",
                              "sdl.priority",
                              "dosbox.machine",
                              "render.scaler",
                              "cpu.core",
                              "cpu.cputype",
                              "mixer.rate",
                              "mixer.blocksize",
                              "midi.mpu401",
                              "midi.mididevice",
                              "sblaster.sbtype",
                              "sblaster.sbbase",
                              "sblaster.irq",
                              "sblaster.dma",
                              "sblaster.hdma",
                              "sblaster.oplmode",
                              "sblaster.oplemu",
                              "sblaster.oplrate",
                              "gus.gusrate",
                              "gus.gusbase",
                              "gus.gusirq",
                              "gus.gusdma",
                              "speaker.tandy",
                              "speaker.tandyrate",
                              "joystick.joysticktype",
                              "serial.serial1",
                              "serial.serial2",
                              "serial.serial3",
                              "serial.serial4"};
    for (const QString &key : keys) {
        const core::ConfKey rule = core::confKey(release, key.section(QLatin1Char('.'), 0, 0),
                                                 key.section(QLatin1Char('.'), 1, 1));
        QStringList expected = rule.words;
        for (qint64 n : rule.numbers)
            expected << QString::number(n);
        QSet<QString> seen;
        for (const QString &value : m_written.value(key)) {
            if (rule.form == core::ConfKey::Form::WordPair) {
                for (const QString &part : value.split(QLatin1Char(',')))
                    seen.insert(part);
            } else {
                seen.insert(value.section(QLatin1Char(' '), 0, 0));
            }
        }
        // The writer switches a port off that no serial line of this computer stands behind.
        if (key.startsWith(QLatin1String("serial.")) && serialLine().isEmpty())
            expected.removeAll(QStringLiteral("directserial"));
        for (const QString &value : expected)
            QVERIFY2(seen.contains(value.toLower()),
                     qPrintable(key + QStringLiteral(" never took ") + value));
    }
    QVERIFY(m_written.value(QStringLiteral("mixer.prebuffer")).contains(QStringLiteral("0")));
    QVERIFY(m_written.value(QStringLiteral("mixer.prebuffer")).contains(QStringLiteral("100")));
    for (const QString &key : {QStringLiteral("dosbox.memsize")}) {
        QVERIFY(m_written.value(key).contains(QStringLiteral("1")));
        QVERIFY(m_written.value(key).contains(QStringLiteral("63")));
    }
    QVERIFY(
        m_written.value(QStringLiteral("render.scaler")).contains(QStringLiteral("hq2x forced")));
    QVERIFY(m_written.value(QStringLiteral("dos.keyboardlayout")).contains(QStringLiteral("auto")));
    QVERIFY(m_written.value(QStringLiteral("dos.keyboardlayout")).contains(QStringLiteral("none")));
}

// Every layout code the program can write for 0.74 loads there and is kept as written. One run
// per code, since a file holds one layout; the runs go side by side to keep the test short.
void TestConfDosbox::everyKeyboardLayoutCode()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The codes of every layout the keyboard page lists for 0.74, each once.
    QStringList codes;
    const QStringList names = settings::keyboardLayoutNames(74);
    const QList<settings::KeyboardLayoutRow> rows = settings::keyboardLayoutRows(74);
    for (qsizetype r = 0; r < names.size(); ++r)
        codes << settings::keyboardLayoutCodeInList(
            names[r], 74, settings::keyboardLayoutGroupOfKey(rows[r].key).value_or(-1));
    codes.removeDuplicates();
    QVERIFY(codes.contains(QStringLiteral("tr179")));
    GameSlot slot = conftest::standardSlot(conftest::dosbox074());
    slot.KbdLayoutlistindex = 2;

    std::vector<std::unique_ptr<mvtest::SideBySideRun>> runs;
    for (const QString &code : codes) {
        auto run = std::make_unique<mvtest::SideBySideRun>();
        run->code = code;
        run->folder = dir.filePath(code);
        QVERIFY(QDir().mkpath(run->folder));
        ConfEnvironment env = conftest::environment();
        env.home = run->folder;
        env.KbdShortname = code;
        QString text = buildConfText(slot, conftest::dosbox074(), env).text;
        QCOMPARE(parseConf(text).value(QStringLiteral("dos.keyboardlayout")), code);
        const QString autoexec = QStringLiteral("\n[autoexec]\n");
        text.truncate(text.indexOf(autoexec) + autoexec.size());
        const QString path = QDir(run->folder).filePath(QStringLiteral("layout.conf"));
        QVERIFY(writeConfFile(path, text).ok());
        run->prepare({QStringLiteral("-conf"), path, QStringLiteral("-c"),
                      QStringLiteral("config -writeconf ")
                          + QDir(run->folder).filePath(QStringLiteral("reported.conf")),
                      QStringLiteral("-c"), QStringLiteral("exit")});
        runs.push_back(std::move(run));
    }

    mvtest::runSideBySide(runs);
    if (QTest::currentTestFailed())
        return;
    for (const auto &run : runs) {
        const QString output = QString::fromLocal8Bit(run->process.readAll());
        QVERIFY2(mvtest::dosboxComplaints(output).isEmpty(), qPrintable(output));
        // A code DOSBox does not know is kept in the setting but only says "Error loading".
        QVERIFY2(!output.contains(QStringLiteral("Error loading keyboard layout")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("for layout ") + run->code), qPrintable(output));
        const QHash<QString, QString> reported
            = parseConf(fileText(QDir(run->folder).filePath(QStringLiteral("reported.conf"))));
        QCOMPARE(reported.value(QStringLiteral("dos.keyboardlayout")), run->code);
    }
}

// A game that asks for a keyboard layout whose code was not worked out yet gets the code of its
// layout, never an empty "keyboardlayout=" that DOSBox fails to load.
void TestConfDosbox::layoutWithoutItsCode()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameSlot slot = conftest::standardSlot(conftest::dosbox074());
    slot.KbdLayoutlistindex = 2;
    slot.kbdlayout = QStringLiteral("Germany (Standard)");
    ConfEnvironment env = conftest::environment();
    env.home = dir.path();
    env.KbdShortname.clear();
    QString text = buildConfText(slot, conftest::dosbox074(), env).text;
    const QString code = parseConf(text).value(QStringLiteral("dos.keyboardlayout"));
    QCOMPARE(code, QStringLiteral("gr"));
    const QString autoexec = QStringLiteral("\n[autoexec]\n");
    text.truncate(text.indexOf(autoexec) + autoexec.size());
    text += QStringLiteral("exit\n");
    const mvtest::DosboxRun run = mvtest::runDosboxConf(text, dir.path());
    QVERIFY2(run.started && run.finished, qPrintable(run.output));
    QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
    QVERIFY2(!run.output.contains(QStringLiteral("Error loading keyboard layout")),
             qPrintable(run.output));
}

// The standard profile of a fresh installation, written by the writer itself into its profile
// folder, as a plain DOSBox run would use it.
void TestConfDosbox::standardProfileThroughTheWriter()
{
    MV_REQUIRE_DOSBOX();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const GameSlot standard = conftest::standardSlot(conftest::dosbox074());
    App.Games.assign(1, standard);
    App.PathToConfigurations = dir.filePath(QStringLiteral("Configurations"));
    mvtest::useDosbox074();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.CurrentSelGame = 0;
    const ConfWriteResult result = writeConfForRun();
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    QVERIFY(result.path.endsWith(QStringLiteral("/DOSGame1/DOSGame1.conf")));
    checkWithDosbox(result.path, dir.path());
}

MV_TEST_MAIN(TestConfDosbox)
#include "tst_conf_dosbox.moc"
