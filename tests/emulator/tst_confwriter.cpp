// The configuration writer: golden texts for the emulators users have, every version gate of the
// sections, the writer's repairs, and the file it writes.

#include <algorithm>
#include <functional>
#include <limits>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "common/PlainDosbox.h"
#include "common/RecordingSink.h"
#include "common/SerialLines.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/Messages.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorKeyTable.h"

using namespace emulator;
using conftest::facts;

using SlotChange = std::function<void(GameSlot &)>;
using EnvChange = std::function<void(ConfEnvironment &)>;
// Qt Test keeps the cells of a data table as QVariant, so a type used with addColumn and QFETCH
// has to be declared as a metatype first. The declarations stand at global scope, outside the
// unnamed namespace, because the macro specialises a template of Qt's own.
Q_DECLARE_METATYPE(SlotChange)
Q_DECLARE_METATYPE(EnvChange)
Q_DECLARE_METATYPE(EmulatorFacts)

using mvtest::fileText;

namespace {

// The key and comment lines of section `name`, without its header and empty lines.
QStringList sectionLines(const QString &text, const QString &name)
{
    // One pass over the text with a single flag: a header line sets the flag by comparing itself
    // with the wanted name, and the lines that follow are collected until the next header. Asking
    // for a section that was not written gives an empty list, the same as a section without lines.
    QStringList lines;
    bool inside = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The whole line is compared, brackets included, so "sdl" matches "[sdl]" and no longer
        // name. A title such as "Two Lines [autoexec]" inside the first comment line does not
        // count as a header, since the bracket must be the first character.
        if (line.startsWith(QLatin1Char('['))) {
            inside = line == QLatin1Char('[') + name + QLatin1Char(']');
            continue;
        }
        // Commented lines stay in the result. The language rows rely on that: "#language=" is
        // itself a line they look for.
        if (inside && !line.isEmpty())
            lines << line;
    }
    return lines;
}

QStringList headers(const QString &text)
{
    // Order and repeats are kept as found. sectionsByEmulator compares the whole list, lineFormat
    // checks that the order rises, and singleLineValues counts how often a header turns up, so
    // nothing may be sorted or made unique here.
    QStringList found;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            found << line;
    }
    return found;
}

// The value of key `key` in section `name`; a null string when the key is not written.
QString valueOf(const QString &text, const QString &name, const QString &key)
{
    // The first matching line wins. Names are compared without regard to case because the writer
    // spells some keys in two ways, such as "Keyboardlayout" and "keyboardlayout" or "Nosound" and
    // "nosound".
    for (const QString &line : sectionLines(text, name)) {
        // The cut is made at the first equals sign, so a value may hold others:
        // "windowresolution=800x600 fullscreen=true" gives "800x600 fullscreen=true". A line
        // without the sign gives -1 and one that begins with it gives 0; both are passed over.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    // Null and empty mean different things to the callers. A line "grport=" yields an empty string
    // that is not null, while a key that was left out ends here; the tests for absent keys ask
    // isNull(), not isEmpty().
    return QString();
}

} // namespace

// Qt Test pairs the slots by name: a slot ending in _data fills the table, and the slot without
// the ending runs once for each row. The tests up to the header line call buildConfText with a
// slot and an environment made on the spot; those after it go through writeConfiguration or
// writeConfForRun and so through the global App, which setUpApp prepares.
class TestConfWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test and before each row of a data table. App is shared by
    // the whole process, so without the reset a slot, version or language path set by one file
    // test would still be there in the next.
    void init() { resetAppForTesting(); }

    void golden_data();
    void golden();
    void stagingLanguageFileIsTold_data();
    void stagingLanguageFileIsTold();
    void windowFittedToTheScreenLeavesTheTitleBarsRoom();
    void serialPortsAreSerialLines_data();
    void serialPortsAreSerialLines();
    void goldenLinesAreWhatTheEmulatorTakes_data();
    void goldenLinesAreWhatTheEmulatorTakes();
    void keyTableFindsWrongLines_data();
    void keyTableFindsWrongLines();
    void ownTextsArePlainAscii_data();
    void ownTextsArePlainAscii();

    void sectionGates_data();
    void sectionGates();
    void versionGatesAtTheirBoundaries_data();
    void versionGatesAtTheirBoundaries();

    void sectionsByEmulator_data();
    void sectionsByEmulator();
    void forksGetWhatTheyTake_data();
    void forksGetWhatTheyTake();

    void repairsStayWithTheGame_data();
    void repairsStayWithTheGame();

    void adaptationsLeaveStoredValues();
    void wholeChainAdaptsWhatIsWritten_data();
    void wholeChainAdaptsWhatIsWritten();
    void dialectCheck_data();
    void dialectCheck();
    void lineFormat();
    void singleLineValues();
    void nullmodemServerNames_data();
    void nullmodemServerNames();
    void nullmodemServerWithAHiddenCharacter_data();
    void nullmodemServerWithAHiddenCharacter();
    void headerLine();

    void writesIntoProfileFolder();
    void standardProfileIsDOSGame1();
    void fallbackAfterFailedWrite();
    void failedWriteIsReportedOnce();
    void unusableShortnameGoesToFallback();
    void vadiWithoutFolderWritesNothing();
    void vadiKeepsTheUsersOwnFile();
    void vadiFileWithoutCopyIsNotReplaced();
    void standardProfileTakesTheEmulatorsMapperName_data();
    void standardProfileTakesTheEmulatorsMapperName();
    void languageFileFollowsTheSwitch_data();
    void languageFileFollowsTheSwitch();
    void gameBlasterNoticeComesWithTheWrite();
    void gameBlasterNoticeIsShownForARun();
    void slotOutsideTheGamesIsReported();
};

// ---------------------------------------------------------------------------------------------
// Golden texts

void TestConfWriter::golden_data()
{
    // The rows carry functions instead of finished slots, because the standard slot depends on the
    // emulator: golden() builds it for the row's emulator and then applies the change.
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<SlotChange>("change");
    QTest::addColumn<QString>("file");

    // A game as users set it: a few changes from the standard profile, with values that need
    // repairs.
    const SlotChange game = [](GameSlot &s) {
        s.GameTitle = QStringLiteral("Commander Keen 4");
        s.ProfilShortname = QStringLiteral("Keen4");
        s.machinetype = QStringLiteral("vga");
        // An empty scaler is one of the writer's lasting repairs: it becomes "normal2x" in the
        // stored game, as repairsStayWithTheGame shows.
        s.Scalertype.clear();
        s.CpuCyclType = QStringLiteral("auto");
        // With both switches and the limit on, the cycles line gets all its parts. The
        // protected-mode step counts down from 100 % in tens, so step 1 is written as 90%, as in
        // "cycles=auto 3000 90% limit 20000".
        s.UseCyclRmDef = true;
        s.UseCyclPmDef = true;
        s.CpuCyclPmDef = 1;
        s.UseCyclLimit = true;
        s.CpuCyclLimit = QStringLiteral("20000");
        // Two different axes show whether a build takes one value or a pair: "sensitivity=100" or
        // "sensitivity=100,50" in the rows of sectionGates.
        s.UseMouseSensV = true;
        s.MouseSensV = 50;
        // The pair is stored in capitals and in two parts. It is written in small letters, joined
        // with a comma for most builds here and with a blank for Staging 0.80.
        s.Priority = {QStringLiteral("Higher"), QStringLiteral("Normal")};
        s.capturesfldr = QStringLiteral("~/Games//Keen4/capture");
        s.PathToMapper = QStringLiteral("~/Games/Keen4");
        // Neither value is one the writer leaves alone: the rate 41000 is put right to 44100 and
        // the base "0" to "240".
        s.gusrate = 41000;
        s.gusbase = QStringLiteral("0");
        // The serial arrays are indexed by port number, so index 1 is the line "serial1" and index
        // 0 is no port. The options of this port are the ones behind the "telnet:1" that
        // keyTableFindsWrongLines later spoils.
        s.Netserial[1] = QStringLiteral("nullmodem");
        s.NetUseServer[1] = true;
        s.NetServer[1] = QStringLiteral("192.168.1.20");
        s.NetTelnet[1] = true;
        s.NetUseDTR[1] = true;
        s.Netserial[2] = QStringLiteral("directserial");
        // No computer has it: the golden files stay the same everywhere.
        s.DsSelectedName[2] = QStringLiteral("ttyMV0");
        // One stored word, several results: the DOSBox-X builds get "serialmouse", Staging gets
        // "mouse" and an SVN build gets "dummy".
        s.Netserial[3] = QStringLiteral("serialmouse");
        // Words of another platform, to be repaired or adapted: "coreaudio" becomes "none" for the
        // MPU-401, and a device "coremidi" is written as "default" or "auto" where the emulator
        // does not take it.
        s.MidiMpu401 = QStringLiteral("coreaudio");
        s.MidiDevice = QStringLiteral("coremidi");
        // The index stands for the kind of choice: 0 is the automatic layout, 1 is no layout and 2
        // is the layout chosen by the user, which the environment's short code then names.
        s.KbdLayoutlistindex = 2;
        // Without EMS: each of the three memory switches has its own key.
        s.MemVar[1] = false;
        s.VMemDelay = -1;
        s.VMemSize = 2;
        s.GlideEnabled = true;
        s.GlideGrPortStr = QStringLiteral("600");
        // The older Glide wrapper takes the short word, so this is written as "lfb=read" there,
        // while DbLv gets the stored word whole.
        s.GlideLfbStr = QStringLiteral("read_noaux");
        s.GlideSplash = true;
        s.VdCard = QStringLiteral("auto");
        s.NicEnable = false;
        s.NicBase = QStringLiteral("300");
        s.NicMacAdr = QStringLiteral("AC:DE:48:88:99:AA");
        s.NicReal = QStringLiteral("list");
    };

    QTest::newRow("dosbox-0.74") << conftest::dosbox074() << game << "dosbox-074.conf";
    QTest::newRow("dosbox-svn") << conftest::dosboxSvn2021() << game << "dosbox-svn.conf";
    // game(s) has to run first: it sets the machine to "vga", and the lines after it replace that
    // with the S3 machine, on which the video memory keys depend. 128 MB and the 486 with a Weitek
    // are values that plain 0.74 would not get as they are.
    QTest::newRow("dosbox-x") << conftest::dosboxX2022() << SlotChange([game](GameSlot &s) {
        game(s);
        s.machinetype = QStringLiteral("svga_s3");
        s.Memsize = 128;
        s.CpuType = QStringLiteral("486");
        s.CpuWeitekVar = true;
    }) << "dosbox-x.conf";
    QTest::newRow("staging-79") << conftest::staging079() << game << "staging-79.conf";
    QTest::newRow("staging-80") << conftest::staging080() << game << "staging-80.conf";
    QTest::newRow("dosbox-glide") << conftest::dosboxGlide() << game << "dosbox-glide.conf";
}

// Set MV_UPDATE_GOLDEN=1 to write the golden files anew; review the difference before committing.
void TestConfWriter::golden()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(SlotChange, change);
    QFETCH(QString, file);

    // The order matters: the standard slot for this emulator, then the row's change on top. The
    // environment is a fresh fixture for each row, so the language set below does not reach other
    // rows.
    GameSlot slot = conftest::standardSlot(emulator);
    change(slot);
    ConfEnvironment env = conftest::environment();
    // The path has a double slash and a "~" on purpose, so the golden files also hold how a folder
    // is cleaned and expanded. langexists is set by hand, as the fixture's home folder need not
    // exist on the computer that runs the test.
    env.UseLanguageFile = true;
    env.PathToLang = QStringLiteral("~/Languages//german.lng");
    env.langexists = true;
    const QString text = buildConfText(slot, emulator, env).text;

    const QString path = QStringLiteral(MV_TEST_DATA "/") + file;
    // The variable is read as a number: unset, "0" and a word that is no number all leave the
    // golden files untouched. With "1" the new text is written first and the comparison below then
    // reads it back. The block ends the life of the QFile, which flushes and closes it before that
    // read.
    if (qEnvironmentVariableIntValue("MV_UPDATE_GOLDEN")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
    }
    const QString expected = fileText(path);
    // An empty golden text fails here with its path, which tells more than a comparison of a whole
    // configuration with nothing.
    QVERIFY2(!expected.isEmpty(), qPrintable(path));
    QCOMPARE(text, expected);
}

// Every line of every golden file against the table of what its emulator takes, kept apart from
// the writer: a golden file that only restates the writer cannot pass it.
void TestConfWriter::goldenLinesAreWhatTheEmulatorTakes_data()
{
    // The last column says that the text holds the lines of the [autoexec] section alone, so the
    // table should not expect the other sections in it.
    QTest::addColumn<QString>("file");
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<bool>("autoexecOnly");
    QTest::newRow("dosbox-0.74") << "dosbox-074.conf" << conftest::dosbox074() << false;
    QTest::newRow("dosbox-svn") << "dosbox-svn.conf" << conftest::dosboxSvn2021() << false;
    QTest::newRow("dosbox-x") << "dosbox-x.conf" << conftest::dosboxX2022() << false;
    QTest::newRow("staging-79") << "staging-79.conf" << conftest::staging079() << false;
    QTest::newRow("staging-80") << "staging-80.conf" << conftest::staging080() << false;
    QTest::newRow("dosbox-glide") << "dosbox-glide.conf" << conftest::dosboxGlide() << false;
    QTest::newRow("autoexec dosbox-x")
        << "autoexec-dosbox-x.txt" << conftest::dosboxX2022() << true;
    // The autoexec texts are found in the data folder, not listed, so a new one is checked as soon
    // as the file is there. They are held to plain 0.74; the DOSBox-X text is skipped here because
    // it has its own row above and fails against 0.74, as the last row of keyTableFindsWrongLines
    // shows.
    const QDir data(QStringLiteral(MV_TEST_DATA));
    for (const QString &file : data.entryList({QStringLiteral("autoexec-*.txt")}, QDir::Files)) {
        if (file != QLatin1String("autoexec-dosbox-x.txt"))
            QTest::newRow(qPrintable(file)) << file << conftest::dosbox074() << true;
    }
}

void TestConfWriter::goldenLinesAreWhatTheEmulatorTakes()
{
    QFETCH(QString, file);
    QFETCH(EmulatorFacts, emulator);
    QFETCH(bool, autoexecOnly);
    const QString text = fileText(QStringLiteral(MV_TEST_DATA "/") + file);
    QVERIFY(!text.isEmpty());
    // findings returns one text for each line the key table objects to; an empty list means that
    // the emulator takes the file as meant. The joined list is the failure message, so one run
    // shows all the objections together.
    const QStringList found = keytable::findings(text, emulator, autoexecOnly);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The table is no rubber stamp: lines an emulator would not take as meant are found.
void TestConfWriter::keyTableFindsWrongLines_data()
{
    // A row takes a golden file that passes and spoils one thing: it replaces `before` with
    // `after`. Where both are empty the file stays as it is and the emulator is the wrong one for
    // it.
    QTest::addColumn<QString>("file");
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("staging 80 sensitivity in [sdl] too")
        << "staging-80.conf" << conftest::staging080() << "output=opengl\n"
        << "output=opengl\nsensitivity=100\n";
    QTest::newRow("staging 79 with a [mouse] section")
        << "staging-79.conf" << conftest::staging079() << "[mixer]"
        << "[mouse]\nmouse_capture=onclick\n\n[mixer]";
    // The text is right for 0.80 and unchanged; only the version it is checked against is older.
    // This shows that the table looks at the version and not just at the name of the emulator.
    QTest::newRow("staging 80 taken for 74")
        << "staging-80.conf" << facts("Staging", 74, "74", "Staging", "2023") << ""
        << "";
    QTest::newRow("0.74 with the joystick keys of later versions")
        << "dosbox-074.conf" << conftest::dosbox074() << "buttonwrap=true\n"
        << "buttonwrap=true\ncircularinput=false\n";
    QTest::newRow("empty keyboard layout")
        << "dosbox-svn.conf" << conftest::dosboxSvn2021() << "keyboardlayout=gr"
        << "keyboardlayout=";
    QTest::newRow("DOSBox-X pentium_slow")
        << "dosbox-x.conf" << conftest::dosboxX2022() << "cputype=486"
        << "cputype=pentium_slow";
    // The whole section is cut out, up to and including the empty line after it. A section the
    // emulator expects and does not find has to be a finding as well, not only a wrong line.
    QTest::newRow("glide build without [glide]") << "dosbox-glide.conf" << conftest::dosboxGlide()
                                                 << "[glide]\nglide=true\ngrport=600\nlfb=read\n\n"
                                                 << "";
    QTest::newRow("glide lfb as stored")
        << "dosbox-glide.conf" << conftest::dosboxGlide() << "lfb=read"
        << "lfb=read_noaux";
    QTest::newRow("quoted language file")
        << "dosbox-074.conf" << conftest::dosbox074() << "language=/"
        << "language=\"/";
    QTest::newRow("bare telnet") << "dosbox-074.conf" << conftest::dosbox074() << "telnet:1"
                                 << "telnet";
    // The batch lines written for DOSBox-X use what 0.74 does not have. The ".txt" ending makes
    // the test check them as autoexec lines only.
    QTest::newRow("system drive and date for 0.74")
        << "autoexec-dosbox-x.txt" << conftest::dosbox074() << ""
        << "";
}

void TestConfWriter::keyTableFindsWrongLines()
{
    QFETCH(QString, file);
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QString text = fileText(QStringLiteral(MV_TEST_DATA "/") + file);
    // A row depends on the exact wording of a golden file. If that wording changes, the failure is
    // reported here, where the cause is plain, and not as a table that found nothing.
    QVERIFY(before.isEmpty() || text.contains(before));
    if (!before.isEmpty())
        text.replace(before, after);
    // Here an empty list is the failure: the spoilt text must bring at least one finding. The
    // third argument is worked out from the file's ending and plays the part of the autoexecOnly
    // column of the test before.
    QVERIFY(!keytable::findings(text, emulator, file.endsWith(QLatin1String(".txt"))).isEmpty());
}

// DOS shows only ASCII: whatever the program writes of its own texts, in any language, reaches the
// file as plain ASCII. A translation that gives every text typographic quotes, accents and an
// ellipsis stands in for all languages; the game's own values here are ASCII, so that every byte
// above 127 would come from the program.
namespace {
// Installed in the application, this answers each translation request, whatever its context, with
// the source text wrapped in characters outside ASCII. The source stays whole in the middle, so
// the test can still find it and placeholders such as %1 keep working.
class TypographicTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file calls itself empty, and installTranslator does not treat
    // an empty one as a successful installation. This one has no file but does have texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // The wrapping covers several kinds of conversion at once: curved single and double
        // quotes, accented letters, a long dash, a sharp s and an ellipsis. The test below expects
        // them as straight quotes, "Unicode", "-", "ss" and three dots.
        return QStringLiteral("\u2018\u00dcn\u00efc\u00f6d\u00e9\u2019 \u201c")
            + QString::fromUtf8(source) + QStringLiteral("\u201d \u2014 \u00df\u2026");
    }
};
} // namespace

void TestConfWriter::ownTextsArePlainAscii_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::newRow("dosbox-0.74") << conftest::dosbox074();
    QTest::newRow("dosbox-svn") << conftest::dosboxSvn2021();
    QTest::newRow("dosbox-x") << conftest::dosboxX2022();
    QTest::newRow("staging-79") << conftest::staging079();
    QTest::newRow("staging-80") << conftest::staging080();
    QTest::newRow("dosbox-glide") << conftest::dosboxGlide();
}

void TestConfWriter::ownTextsArePlainAscii()
{
    QFETCH(EmulatorFacts, emulator);
    // A toolbox with ULTRASND/ULTRAMID.EXE in it, together with the GUS switched on below, gives
    // the file the line about the GUS driver, which the test later looks for as proof that the
    // translation was used.
    QTemporaryDir toolbox;
    QVERIFY(QDir().mkpath(toolbox.filePath(QStringLiteral("ULTRASND"))));
    QVERIFY(mvtest::writeFile(toolbox.filePath(QStringLiteral("ULTRASND/ULTRAMID.EXE")), "MZ"));

    GameSlot slot = conftest::standardSlot(emulator);
    // Title, short name and batch line are ASCII, so a byte above 127 cannot come from the game.
    // The remaining settings bring in parts of [autoexec] in which the program writes words of its
    // own.
    slot.GameTitle = QStringLiteral("Quest");
    slot.ProfilShortname = QStringLiteral("Quest");
    slot.gus = true;
    slot.GusInstalledTo = 1;
    slot.DosVerCustom = true;
    slot.DbDateWhichToUse = 1;
    slot.RunAutoexec = true;
    slot.Autoexec[0] = QStringLiteral("echo ready");
    slot.Pathline = QStringLiteral("C:\\UTILS");
    slot.KbdLayoutlistindex = 2;
    ConfEnvironment env = conftest::environment();
    env.PathToToolbox = toolbox.path();
    env.UseLanguageFile = true;
    env.PathToLang = QStringLiteral("~/Languages/german.lng");
    env.langexists = true;
    ConfRunFlags flags;
    // The flags describe a run that starts a program, which is what brings the mount lines and the
    // start of the game into the text. They are filled by hand here, without App.
    flags.startsProgram = true;
    flags.startsInformationProgram = false;
    flags.Mountlinestr = {QStringLiteral("mount c \"/home/ann/Games\""), QStringLiteral("C:")};
    slot.GameExefile = QStringLiteral("QUEST.EXE");

    TypographicTranslator translator;
    // The translator is in place just for the one call. It is removed before the first check,
    // because a failing QVERIFY2 returns from the function at once and other texts would otherwise
    // be translated until the object dies.
    QCoreApplication::installTranslator(&translator);
    const ConfText conf = buildConfText(slot, emulator, env, flags);
    QCoreApplication::removeTranslator(&translator);
    // The translation reached the file: the GUS line is one of the program's texts.
    QVERIFY2(
        conf.text.contains(QStringLiteral("REM 'Unicode' \"Executing GUS driver...\" - ss...")),
        qPrintable(conf.text));
    QStringList offending;
    // The builder can return a second text, a batch file beside the configuration; DOS shows that
    // one too, so it is held to the same rule.
    for (const QString &text : {conf.text, conf.batchFile}) {
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // In UTF-8 each character outside ASCII consists of bytes from 128 upwards, so the
            // test on bytes finds them all. The cast to uchar is needed where char is signed: such
            // a byte would be negative there and never greater than 127.
            const QByteArray bytes = line.toUtf8();
            if (std::any_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) > 127; }))
                offending << line;
        }
    }
    QVERIFY2(offending.isEmpty(), qPrintable(offending.join(QLatin1Char('\n'))));
}

// ---------------------------------------------------------------------------------------------
// Version gates, section by section

void TestConfWriter::sectionGates_data()
{
    // A row names an emulator, a change to the game and one to the environment, and then one
    // section. `present` holds whole lines, compared to the letter; `absent` holds key names, to
    // which the test adds the equals sign.
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<SlotChange>("change");
    QTest::addColumn<EnvChange>("envChange");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("present"); // lines the section must hold
    QTest::addColumn<QStringList>("absent"); // keys it must not hold

    const SlotChange none = [](GameSlot &) {};
    const EnvChange sameEnv = [](ConfEnvironment &) {};
    // An emulator whose every key and value is taken as the sections write it, so that the gates
    // show without the dialect check in between.
    auto wrap
        = [](qint64 vv, const char *version = "74", const char *tag = "MB6",
             const char *year = "2019") { return facts("DOSBoxWrapper", vv, version, tag, year); };
    // Here the variant is "DOSBox" itself and vv stays 74, so the build tag, the year and the
    // version text decide. With wrap, vv and the version text are set apart from each other, which
    // lets a row show which of the two a rule reads.
    auto plain = [](const char *tag, const char *year, const char *version = "74") {
        return facts("DOSBox", 74, version, tag, year);
    };

    // [sdl]
    QTest::newRow("sdl staging has no fulldouble, usescancodes, renderer")
        << conftest::staging079() << none << sameEnv << "sdl"
        << QStringList {"capture_mouse=onclick", "priority=higher,normal", "sensitivity=100"}
        << QStringList {"fulldouble", "usescancodes",     "vsync",
                        "renderer",   "texture_renderer", "autolock"};
    // With the lock off, 0.79 gets two words under capture_mouse in [sdl]. Later rows show the
    // same choice for 0.80 as one word in [mouse].
    QTest::newRow("sdl staging 79 seamless capture")
        << conftest::staging079() << SlotChange([](GameSlot &s) { s.Autolock = false; }) << sameEnv
        << "sdl" << QStringList {"capture_mouse=seamless middlerelease"}
        << QStringList {"autolock"};
    // Staging 80 reads capture and sensitivity from [mouse] only.
    QTest::newRow("sdl staging 80 priority with a space, no capture, no sensitivity")
        << conftest::staging080() << SlotChange([](GameSlot &s) {
               s.Priority = {QStringLiteral("Higher"), QStringLiteral("Normal")};
           })
        << sameEnv << "sdl" << QStringList {"priority=higher normal"}
        << QStringList {"capture_mouse", "autolock", "sensitivity"};
    // DOSBox-X keeps the older key autolock and has usescancodes and fulldouble, the keys the
    // Staging row above must not get.
    QTest::newRow("sdl dosbox-x keys")
        << facts("DbxApp", 74, "74", "DBox-X", "2022") << none << sameEnv << "sdl"
        << QStringList {"fulldouble=false", "autolock=true", "sensitivity=100", "usescancodes=true",
                        "priority=higher,normal"}
        << QStringList {"capture_mouse", "vsync"};
    // The axes differ so that a pair cannot be mistaken for a single value: 100 across and 50
    // down.
    const SlotChange twoAxes = [](GameSlot &s) {
        s.UseMouseSensV = true;
        s.MouseSensH = 100;
        s.MouseSensV = 50;
    };
    // For SVN builds the year is the gate: the same game gives "100" in 2018 and "100,50" in 2019.
    QTest::newRow("sdl svn 2018 one sensitivity")
        << plain("SVN", "2018") << twoAxes << sameEnv << "sdl" << QStringList {"sensitivity=100"}
        << QStringList {};
    QTest::newRow("sdl svn 2019 two sensitivities")
        << plain("SVN", "2019") << twoAxes << sameEnv << "sdl" << QStringList {"sensitivity=100,50"}
        << QStringList {};
    // The build could take a pair, but the vertical value is not switched on in the standard slot,
    // so one number is written for both axes.
    QTest::newRow("sdl svn 2019 one axis chosen")
        << plain("SVN", "2019") << none << sameEnv << "sdl" << QStringList {"sensitivity=100"}
        << QStringList {};
    // The year 2009 lies well before the SVN boundary, so the pair here comes from the tag "sdl2"
    // and not from the date. The same tag brings vsync, and the renderer under the key "renderer".
    QTest::newRow("sdl sdl2 2009 two sensitivities, vsync, renderer")
        << plain("sdl2", "2009") << SlotChange([twoAxes](GameSlot &s) {
               twoAxes(s);
               s.UseVsync = true;
               s.SDL2Renderer = QStringLiteral("opengl");
           })
        << sameEnv << "sdl" << QStringList {"sensitivity=100,50", "vsync=True", "renderer=opengl"}
        << QStringList {"texture_renderer"};
    // The program name is DOSBox and vv is 74; the tag and the version text 79 bring the Staging
    // keys. Its renderer has a key of its own, texture_renderer, which the sdl2 row above must not
    // get.
    QTest::newRow("sdl plain staging tag 79")
        << plain("Staging", "2022", "79") << SlotChange([](GameSlot &s) {
               s.MouseSensV = 70;
               s.StagingRenderer = QStringLiteral("auto");
           })
        << sameEnv << "sdl" << QStringList {"sensitivity=100,70", "texture_renderer=auto"}
        << QStringList {"vsync", "renderer"};
    QTest::newRow("sdl plain staging tag 80 no sensitivity")
        << plain("Staging", "2023", "80") << none << sameEnv << "sdl" << QStringList {}
        << QStringList {"sensitivity"};
    QTest::newRow("sdl other build one sensitivity")
        << plain("MB6", "2019") << twoAxes << sameEnv << "sdl" << QStringList {"sensitivity=100"}
        << QStringList {"vsync", "texture_renderer"};
    // The first number of KindOfDisplay chooses the full screen size, the second the window size.
    // Kind 1 takes both from the environment's screen, which the fixture fixes so that the numbers
    // are the same on every computer.
    QTest::newRow("sdl full screen kind 1 screen size") << wrap(74) << SlotChange([](GameSlot &s) {
        s.KindOfDisplay = {1, 1};
    }) << sameEnv << "sdl" << QStringList {"fullresolution=1920x1080", "windowresolution=1440x845"}
                                                        << QStringList {};
    // Full screen kind 1 has a choice below it: GraphicsZeroToZero 1 writes "0x0" in place of the
    // screen's size. Window kind 2 writes the size stored in Fensterresolution.
    QTest::newRow("sdl full screen kind 1 zero size") << wrap(74) << SlotChange([](GameSlot &s) {
        s.KindOfDisplay = {1, 2};
        s.GraphicsZeroToZero = 1;
        s.Fensterresolution = QStringLiteral("800x600");
    }) << sameEnv << "sdl" << QStringList {"fullresolution=0x0", "windowresolution=800x600"}
                                                      << QStringList {};
    // Combinations without a value of their own leave the line out, instead of writing an empty
    // one.
    QTest::newRow("sdl full screen kind 1 other, kind 3 window")
        << wrap(74) << SlotChange([](GameSlot &s) {
               s.KindOfDisplay = {1, 3};
               s.GraphicsZeroToZero = 2;
           })
        << sameEnv << "sdl" << QStringList {} << QStringList {"fullresolution", "windowresolution"};
    // Full screen kind 2 takes the stored size as it is, and window kind 0 stands for the
    // emulator's own window size, written as "original" for this build.
    QTest::newRow("sdl fixed full screen size") << wrap(74) << SlotChange([](GameSlot &s) {
        s.KindOfDisplay = {2, 0};
        s.Fullresolution = QStringLiteral("1024x768");
    }) << sameEnv << "sdl" << QStringList {"fullresolution=1024x768", "windowresolution=original"}
                                                << QStringList {};
    // The "~" is replaced by the fixture's home folder, and the file name is chosen by the
    // emulator: an SVN tag gives mapper-SVN.map.
    QTest::newRow("sdl mapper in home folder")
        << wrap(74, "74", "SVN")
        << SlotChange([](GameSlot &s) { s.PathToMapper = QStringLiteral("~/Mapper"); }) << sameEnv
        << "sdl" << QStringList {"mapperfile=/home/ann/Mapper/mapper-SVN.map"} << QStringList {};
    // A slash already at the end is not doubled: the result is the same path as in the row before.
    QTest::newRow("sdl mapper folder with slash")
        << wrap(74, "74", "SVN")
        << SlotChange([](GameSlot &s) { s.PathToMapper = QStringLiteral("~/Mapper/"); }) << sameEnv
        << "sdl" << QStringList {"mapperfile=/home/ann/Mapper/mapper-SVN.map"} << QStringList {};
    QTest::newRow("sdl mapper absolute folder joins with one slash")
        << wrap(74, "74", "SVN")
        << SlotChange([](GameSlot &s) { s.PathToMapper = QStringLiteral("/opt/Games/"); })
        << sameEnv << "sdl" << QStringList {"mapperfile=/opt/Games/mapper-SVN.map"}
        << QStringList {};
    // A name set in the preferences goes before the one that follows from the version, which would
    // be mapper-0.74.map for this build.
    QTest::newRow("sdl mapper name chosen by the preferences")
        << wrap(74) << none << EnvChange([](ConfEnvironment &e) {
               e.MapperfileNameStr = QStringLiteral("mapper-own.map");
           })
        << "sdl" << QStringList {"mapperfile=mapper-own.map"} << QStringList {};
    QTest::newRow("sdl mapper name of 0.74")
        << wrap(74) << none << sameEnv << "sdl" << QStringList {"mapperfile=mapper-0.74.map"}
        << QStringList {};
    // The file name changes with vv: 74 gives mapper-0.74.map and 70 gives mapper.txt.
    QTest::newRow("sdl mapper name before 0.74")
        << wrap(70) << none << sameEnv << "sdl" << QStringList {"mapperfile=mapper.txt"}
        << QStringList {};
    // The display adaptation gives an empty output the platform's own (an SDL 1 build).
    QTest::newRow("sdl empty output is surface")
        << wrap(74) << SlotChange([](GameSlot &s) { s.SdlOutput.clear(); }) << sameEnv << "sdl"
        << QStringList {"output=surface", "waitonerror=true"} << QStringList {};

    // [dosbox]
    const EnvChange language = [](ConfEnvironment &e) {
        // All three fields are needed for the line: the switch, the path and the word that the
        // file exists. The two rows further down take back one of them each and call this first.
        e.UseLanguageFile = true;
        e.PathToLang = QStringLiteral("~/lang/german.lng");
        e.langexists = true;
    };
    QTest::newRow("dosbox language bare and absolute")
        << wrap(74) << none << language << "dosbox"
        << QStringList {"language=/home/ann/lang/german.lng"} << QStringList {};
    // A chosen file that is missing leaves a commented line in place of the setting. The check for
    // the absent key still holds, because it looks for lines that begin with "language=" and this
    // one begins with "#".
    QTest::newRow("dosbox language missing")
        << wrap(74) << none << EnvChange([language](ConfEnvironment &e) {
               language(e);
               e.langexists = false;
           })
        << "dosbox" << QStringList {"#language="} << QStringList {"language"};
    // With the switch off not even the commented line is written, although a path is stored.
    QTest::newRow("dosbox language switched off")
        << wrap(74) << none << EnvChange([language](ConfEnvironment &e) {
               language(e);
               e.UseLanguageFile = false;
           })
        << "dosbox" << QStringList {} << QStringList {"language", "#language"};
    // The name is a string literal, so the pointer kept by the lambda stays valid until the row is
    // run.
    const auto machine = [](const char *name) {
        return SlotChange([name](GameSlot &s) { s.machinetype = QString::fromLatin1(name); });
    };
    // The words for the VGA machines changed with the releases. "vga" is written as "vgaonly" for
    // 73 and 74 but stays "vga" for 70, and from the other side "ega" and "vgaonly" both become
    // "vga" for 72.
    QTest::newRow("dosbox 74 vga is vgaonly") << wrap(74) << machine("vga") << sameEnv << "dosbox"
                                              << QStringList {"machine=vgaonly"} << QStringList {};
    QTest::newRow("dosbox 70 vga") << wrap(70) << machine("vga") << sameEnv << "dosbox"
                                   << QStringList {"machine=vga"} << QStringList {};
    QTest::newRow("dosbox 72 ega is vga") << wrap(72) << machine("ega") << sameEnv << "dosbox"
                                          << QStringList {"machine=vga"} << QStringList {};
    QTest::newRow("dosbox 72 vgaonly is vga")
        << wrap(72) << machine("vgaonly") << sameEnv << "dosbox" << QStringList {"machine=vga"}
        << QStringList {};
    // The finer machine types are cut back to their family where the release does not know them:
    // "cga_rgb" to "cga", "pcjr_composite2" to "pcjr".
    QTest::newRow("dosbox 71 cga_rgb is cga")
        << wrap(71) << machine("cga_rgb") << sameEnv << "dosbox" << QStringList {"machine=cga"}
        << QStringList {};
    QTest::newRow("dosbox 71 pcjr_composite2 is pcjr")
        << wrap(71) << machine("pcjr_composite2") << sameEnv << "dosbox"
        << QStringList {"machine=pcjr"} << QStringList {};
    QTest::newRow("dosbox 74 pcjr_composite2 is pcjr")
        << wrap(74) << machine("pcjr_composite2") << sameEnv << "dosbox"
        << QStringList {"machine=pcjr"} << QStringList {};
    QTest::newRow("dosbox 74 ega stays") << wrap(74) << machine("ega") << sameEnv << "dosbox"
                                         << QStringList {"machine=ega"} << QStringList {};
    // What a DOSBox-X build gets for the S3 machine. The lines are compared to the letter, so the
    // capital in "True" and "False" is part of what is checked.
    const QStringList allVideo = {"vmemdelay=-1",
                                  "vmemsize=2",
                                  "vga bios size override=0",
                                  "enable vga resize delay=True",
                                  "resize only on vga active display width increase=False",
                                  "vga palette update on full load=True"};
    // The video memory keys go with the S3 machine, so the helper sets the machine too. A size of
    // 2 and a delay of -1 are written without change.
    const SlotChange s3 = [](GameSlot &s) {
        s.machinetype = QStringLiteral("svga_s3");
        s.VMemDelay = -1;
        s.VMemSize = 2;
        s.VgaResizeDelay = true;
        s.VgaPaletteUpd = true;
    };
    QTest::newRow("dosbox s3 video memory, DOSBox-X build")
        << plain("DBox-X", "2022") << s3 << sameEnv << "dosbox" << allVideo << QStringList {};
    QTest::newRow("dosbox s3 video memory, DbxApp")
        << facts("DbxApp", 74, "74", "DBox-X", "2022") << s3 << sameEnv << "dosbox" << allVideo
        << QStringList {};
    // Vadi takes four of the six lines: the delay and the palette key are not among its own.
    QTest::newRow("dosbox s3 video memory, Vadi")
        << facts("Vadi", 74, "74", "SVN", "2014") << s3 << sameEnv << "dosbox"
        << QStringList {"vmemsize=2", "vga bios size override=0", "enable vga resize delay=True",
                        "resize only on vga active display width increase=False"}
        << QStringList {"vmemdelay", "vga palette update on full load"};
    QTest::newRow("dosbox s3 no video memory, SVN")
        << plain("SVN", "2021") << s3 << sameEnv << "dosbox" << QStringList {"machine=svga_s3"}
        << QStringList {"vmemdelay", "vmemsize"};
    // The emulator knows the keys, but this machine is plain VGA and has no video memory to set,
    // so they are left out.
    QTest::newRow("dosbox vgaonly no video memory, DbxExec")
        << facts("DbxExec", 74, "74", "DBox-X", "2022") << machine("vgaonly") << sameEnv << "dosbox"
        << QStringList {"machine=vgaonly"} << QStringList {"vmemdelay", "vmemsize"};
    // The display adaptation makes the S3 machine plain VGA on old versions, which has no video
    // memory settings.
    QTest::newRow("dosbox old s3 is vga without video memory")
        << facts("DbxApp", 72, "72", "DBox-X", "2022") << s3 << sameEnv << "dosbox"
        << QStringList {"machine=vga"} << QStringList {"vmemdelay", "vmemsize"};
    QTest::newRow("dosbox vmemdelay in nanoseconds")
        << facts("DbxApp", 74, "74", "DBox-X", "2022") << SlotChange([s3](GameSlot &s) {
               // The delay is stored in hundreds: 3 is written as 300. The value -1 of the rows
               // above is no number of hundreds and goes through as -1. s3 runs first here because
               // it sets the delay itself.
               s3(s);
               s.VMemDelay = 3;
           })
        << sameEnv << "dosbox" << QStringList {"vmemdelay=300"} << QStringList {};
    QTest::newRow("dosbox staging 0.80 has the video memory size, no weitek")
        << conftest::staging080() << SlotChange([s3](GameSlot &s) {
               // Two rules in one row: 128 MB is cut to the 63 that Staging is given, and of the
               // video memory keys the size alone remains.
               s3(s);
               s.Memsize = 128;
           })
        << sameEnv << "dosbox" << QStringList {"memsize=63", "vmemsize=2"}
        << QStringList {"vmemdelay", "weitek"};
    // What the video memory dialog shows is what Staging 0.80 gets: its own choice, 512 KB.
    QTest::newRow("dosbox staging 0.80 chooses its video memory")
        << conftest::staging080() << SlotChange([s3](GameSlot &s) {
               // The stored size is a number with two special values. For Staging -1 is written as
               // "auto" and 0 as 512, while 2 stays 2; DOSBox-X gets -1 as it is, as a row further
               // down shows.
               s3(s);
               s.VMemSize = -1;
           })
        << sameEnv << "dosbox" << QStringList {"vmemsize=auto"} << QStringList {};
    QTest::newRow("dosbox staging 0.80 with 512 KB of video memory")
        << conftest::staging080() << SlotChange([s3](GameSlot &s) {
               s3(s);
               s.VMemSize = 0;
           })
        << sameEnv << "dosbox" << QStringList {"vmemsize=512"} << QStringList {};
    // Staging 0.80 loads only its own translations, by their language name.
    const auto languageFile = [](const char *file) {
        // In these rows the file counts as present, so what is written depends on its name and on
        // the emulator alone.
        return EnvChange([file](ConfEnvironment &e) {
            e.UseLanguageFile = true;
            e.PathToLang = QString::fromLatin1(file);
            e.langexists = true;
        });
    };
    // The name without its ending is compared without regard to case and written in small letters:
    // DE.lng gives "de".
    QTest::newRow("dosbox staging 0.80 language named after its own")
        << conftest::staging080() << none << languageFile("~/Languages/DE.lng") << "dosbox"
        << QStringList {"language=de"} << QStringList {};
    // No setting and no commented line either. The commented form is for a missing file; here the
    // file is there, but Staging 0.80 has no translation of that name.
    QTest::newRow("dosbox staging 0.80 language file of another name")
        << conftest::staging080() << none << languageFile("~/Languages/german.lng") << "dosbox"
        << QStringList {} << QStringList {"language", "#language"};
    QTest::newRow("dosbox staging 0.79 reads the file")
        << conftest::staging079() << none << languageFile("/opt/german.lng") << "dosbox"
        << QStringList {"language=/opt/german.lng"} << QStringList {};
    QTest::newRow("dosbox-x chooses its video memory")
        << conftest::dosboxX2022() << SlotChange([s3](GameSlot &s) {
               s3(s);
               s.VMemSize = -1;
           })
        << sameEnv << "dosbox" << QStringList {"vmemsize=-1"} << QStringList {};
    // 63 is the most that plain DOSBox is given; the next row leaves the same 64 alone for
    // DOSBox-X.
    QTest::newRow("dosbox memsize 64 for DOSBox is 63")
        << wrap(74) << SlotChange([](GameSlot &s) { s.Memsize = 64; }) << sameEnv << "dosbox"
        << QStringList {"memsize=63"} << QStringList {};
    QTest::newRow("dosbox memsize 64 for DbxExec")
        << facts("DbxExec", 74, "74", "DBox-X", "2022")
        << SlotChange([](GameSlot &s) { s.Memsize = 64; }) << sameEnv << "dosbox"
        << QStringList {"memsize=64"} << QStringList {};
    // The standard slot has no folder for captures, and an empty value would say nothing, so the
    // emulator's usual folder name "capture" is written.
    QTest::newRow("dosbox empty captures") << wrap(74) << none << sameEnv << "dosbox"
                                           << QStringList {"captures=capture"} << QStringList {};
    QTest::newRow("dosbox captures absolute")
        << wrap(74) << SlotChange([](GameSlot &s) { s.capturesfldr = QStringLiteral("/srv/c"); })
        << sameEnv << "dosbox" << QStringList {"captures=/srv/c"} << QStringList {};
    // Every emulator takes the blanks off a value's end: a folder's blank is kept by a slash.
    QTest::newRow("dosbox captures ending in a blank")
        << wrap(74) << SlotChange([](GameSlot &s) { s.capturesfldr = QStringLiteral("/srv/c "); })
        << sameEnv << "dosbox" << QStringList {"captures=/srv/c /"} << QStringList {};
    const auto cpu = [](const char *type, bool weitek) {
        return SlotChange([type, weitek](GameSlot &s) {
            s.CpuType = QString::fromLatin1(type);
            s.CpuWeitekVar = weitek;
        });
    };
    // The coprocessor is switched on in the game, yet a Pentium does not go with it: the line is
    // written as off and not left out. The small "false" here and the capitals in the next two
    // rows are both part of the comparison.
    QTest::newRow("dosbox weitek off for pentium")
        << facts("Dbx", 74, "74", "DBox-X", "2022") << cpu("pentium_slow", true) << sameEnv
        << "dosbox" << QStringList {"weitek=false"} << QStringList {};
    QTest::newRow("dosbox weitek on for 386_slow")
        << facts("Dbx", 74, "74", "DBox-X", "2022") << cpu("386_slow", true) << sameEnv << "dosbox"
        << QStringList {"weitek=True"} << QStringList {};
    QTest::newRow("dosbox weitek off for 486")
        << facts("DbxExec", 74, "74", "DBox-X", "2022") << cpu("486", false) << sameEnv << "dosbox"
        << QStringList {"weitek=False"} << QStringList {};
    // The stored switch and a fitting processor are not enough: an emulator without the key gets
    // no line.
    QTest::newRow("dosbox no weitek for DOSBox")
        << wrap(74) << cpu("386_slow", true) << sameEnv << "dosbox" << QStringList {}
        << QStringList {"weitek"};

    // [render]
    const SlotChange forced = [](GameSlot &s) {
        // One change serves both parts of [render]: the forced scaler is decided by vv, the shader
        // by the tag and the year.
        s.Scalertype = QStringLiteral("hq2x");
        s.ForceScaler = true;
        s.GLShader = QStringLiteral("crt");
    };
    // The word "forced" depends on vv: 70 gets the bare scaler, 71 and later get it with the word,
    // as versionGatesAtTheirBoundaries also shows.
    QTest::newRow("render 70 never forced") << wrap(70) << forced << sameEnv << "render"
                                            << QStringList {"scaler=hq2x"} << QStringList {};
    QTest::newRow("render 71 forced") << wrap(71) << forced << sameEnv << "render"
                                      << QStringList {"scaler=hq2x forced"} << QStringList {};
    QTest::newRow("render svn 2019 no shader")
        << wrap(74, "74", "SVN", "2019") << forced << sameEnv << "render" << QStringList {}
        << QStringList {"glshader"};
    // The shader key comes to SVN builds with the year 2020; the row above has the same build a
    // year earlier and gets none.
    QTest::newRow("render svn 2020 shader")
        << wrap(74, "74", "SVN", "2020") << forced << sameEnv << "render"
        << QStringList {"glshader=crt"} << QStringList {};
    QTest::newRow("render staging empty shader is none")
        << facts("Staging", 80, "80.0", "Staging", "2010")
        << SlotChange([](GameSlot &s) { s.GLShader.clear(); }) << sameEnv << "render"
        << QStringList {"glshader=none"} << QStringList {};
    QTest::newRow("render dosbox-x no shader")
        << plain("DBox-X", "2022") << forced << sameEnv << "render" << QStringList {}
        << QStringList {"glshader"};
    // A negative count is written as stored; this section does not put it right.
    QTest::newRow("render negative frameskip")
        << wrap(74) << SlotChange([](GameSlot &s) { s.frameskip = -2; }) << sameEnv << "render"
        << QStringList {"frameskip=-2"} << QStringList {};

    // [cpu]
    QTest::newRow("cpu 72 no cputype") << wrap(72) << none << sameEnv << "cpu"
                                       << QStringList {"core=normal"} << QStringList {"cputype"};
    // DOSBox-X at 73 gets "ppro_slow" for the stored "pentium_slow", while the plain build at 74
    // in the next row keeps the word.
    QTest::newRow("cpu 73 DbxExec pentium is ppro")
        << facts("DbxExec", 73, "73", "DBox-X", "2022") << cpu("pentium_slow", false) << sameEnv
        << "cpu" << QStringList {"cputype=ppro_slow"} << QStringList {};
    QTest::newRow("cpu 74 DOSBox pentium")
        << wrap(74) << cpu("pentium_slow", false) << sameEnv << "cpu"
        << QStringList {"cputype=pentium_slow"} << QStringList {};
    // Each switch comes just before its value, so a row can hold a value whose switch is off and
    // show that it is not written. The step is the protected-mode percentage, counted down from
    // 100 % in tens.
    const auto cycles = [](const char *mode, bool rm, const char *rmValue, bool pm, qint64 step,
                           bool limit, const char *limitValue) {
        return SlotChange([=](GameSlot &s) {
            s.CpuCyclType = QString::fromLatin1(mode);
            s.UseCyclRmDef = rm;
            s.CpuCyclRmDef = QString::fromLatin1(rmValue);
            s.UseCyclPmDef = pm;
            s.CpuCyclPmDef = step;
            s.UseCyclLimit = limit;
            s.CpuCyclLimit = QString::fromLatin1(limitValue);
        });
    };
    // A smaller table of its own, as these rows share the emulator, the environment and the
    // section and differ in the game and the one expected line.
    struct CyclesCase
    {
        const char *name;
        SlotChange change;
        const char *line;
    };
    // The line is put together as mode, real-mode cycles, percentage and limit. The real-mode
    // number is written in mode "auto" alone, and the limit needs the percentage beside it: "max"
    // with a limit but no percentage stays "max". An empty real-mode value becomes 3000, an empty
    // limit is dropped. Step 4 gives 100 - 4 * 10 = 60%, and both 0 and 10 give 100%.
    const CyclesCase cyclesCases[] = {
        {"max", cycles("max", true, "3000", false, 0, true, "9000"), "cycles=max"},
        {"max pm", cycles("max", true, "3000", true, 2, false, ""), "cycles=max 80%"},
        {"max pm limit", cycles("max", false, "", true, 3, true, "9000"),
         "cycles=max 70% limit 9000"},
        {"MAX in capitals", cycles("MAX", false, "", false, 0, false, ""), "cycles=max"},
        {"auto", cycles("auto", false, "4000", false, 0, true, "9000"), "cycles=auto"},
        {"auto rm", cycles("auto", true, "4000", false, 0, true, "9000"), "cycles=auto 4000"},
        {"auto rm empty", cycles("auto", true, "", false, 0, false, ""), "cycles=auto 3000"},
        {"auto pm", cycles("auto", false, "", true, 9, false, "9000"), "cycles=auto 10%"},
        {"auto pm limit", cycles("auto", false, "", true, 4, true, "9000"),
         "cycles=auto 60% limit 9000"},
        {"auto pm empty limit", cycles("auto", false, "", true, 4, true, ""), "cycles=auto 60%"},
        {"auto rm pm", cycles("auto", true, "3000", true, 5, false, "9000"),
         "cycles=auto 3000 50%"},
        {"auto rm pm limit", cycles("auto", true, "3000", true, 1, true, "20000"),
         "cycles=auto 3000 90% limit 20000"},
        {"step 0 is 100%", cycles("auto", false, "", true, 0, false, ""), "cycles=auto 100%"},
        {"step 10 is 100%", cycles("auto", false, "", true, 10, false, ""), "cycles=auto 100%"},
        {"empty mode is adapted to auto", cycles("", false, "", false, 0, false, ""),
         "cycles=auto"},
        {"unknown mode is adapted to auto", cycles("fast", false, "", false, 0, false, ""),
         "cycles=auto"},
    };
    // newRow copies the name it is given, so the temporary text made for qPrintable may go at the
    // end of the statement.
    for (const CyclesCase &cc : cyclesCases) {
        QTest::newRow(qPrintable(QStringLiteral("cpu cycles ") + QLatin1String(cc.name)))
            << wrap(74) << cc.change << sameEnv << "cpu" << QStringList {QLatin1String(cc.line)}
            << QStringList {};
    }
    // A fixed speed is stored in thousands: 3 is written as 3000.
    const SlotChange fixed3 = [](GameSlot &s) {
        s.CpuCyclType = QStringLiteral("value");
        s.cpucycling = 3;
    };
    // The bare number is for 72 and older; from 73 on the word "fixed" goes before it, as the next
    // row has it.
    QTest::newRow("cpu fixed 72") << wrap(72) << fixed3 << sameEnv << "cpu"
                                  << QStringList {"cycles=3000"} << QStringList {};
    QTest::newRow("cpu fixed 73") << wrap(73) << fixed3 << sameEnv << "cpu"
                                  << QStringList {"cycles=fixed 3000"} << QStringList {};
    // The mode is compared without regard to case, and nought is a valid speed that is written
    // out, not taken for a missing value.
    QTest::newRow("cpu fixed 0") << wrap(75) << SlotChange([](GameSlot &s) {
        s.CpuCyclType = QStringLiteral("Value");
        s.cpucycling = 0;
    }) << sameEnv << "cpu" << QStringList {"cycles=fixed 0"}
                                 << QStringList {};
    // What a spoilt list may hold: the cycles stay within what the program takes.
    QTest::newRow("cpu fixed beyond the most") << wrap(75) << SlotChange([](GameSlot &s) {
        s.CpuCyclType = QStringLiteral("value");
        // The value is limited before it is multiplied by 1000. The largest qint64 would overflow
        // in that multiplication; held to 9999 it gives 9999000.
        s.cpucycling = std::numeric_limits<qint64>::max();
    }) << sameEnv << "cpu" << QStringList {"cycles=fixed 9999000"}
                                               << QStringList {};
    QTest::newRow("cpu fixed below none") << wrap(75) << SlotChange([](GameSlot &s) {
        s.CpuCyclType = QStringLiteral("value");
        // The lower end of the same limit: a negative speed is raised to 0.
        s.cpucycling = -5;
    }) << sameEnv << "cpu" << QStringList {"cycles=fixed 0"}
                                          << QStringList {};

    // [mouse]
    QTest::newRow("mouse staging 80") << conftest::staging080() << SlotChange([](GameSlot &s) {
        // In its [mouse] section 0.80 takes one word for the capture, and the pair of axes is
        // joined with a comma, although the priority in [sdl] is joined with a blank there.
        s.Autolock = false;
        s.UseMouseSensV = true;
        s.MouseSensV = 50;
    }) << sameEnv << "mouse" << QStringList {"mouse_capture=seamless", "mouse_sensitivity=100,50"}
                                      << QStringList {};
    QTest::newRow("mouse staging 80 one axis")
        << facts("Staging", 81, "81.0", "Staging", "2023") << none << sameEnv << "mouse"
        << QStringList {"mouse_capture=onclick", "mouse_sensitivity=100"} << QStringList {};

    // [mixer] and [midi]
    QTest::newRow("mixer sound on")
        << wrap(74) << none << sameEnv << "mixer"
        << QStringList {"Nosound=false", "rate=44100", "blocksize=1024", "prebuffer=20"}
        << QStringList {};
    // With the sound off the key is spelt "nosound", with the sound on "Nosound". The emulator
    // reads both alike, but these rows compare whole lines.
    QTest::newRow("mixer sound off")
        << wrap(74) << SlotChange([](GameSlot &s) { s.Nosound = true; }) << sameEnv << "mixer"
        << QStringList {"nosound=true"} << QStringList {};
    // The device, its switch and the configuration are set together, so that the rows can show
    // both the names of the keys and where "delaysysex" goes.
    const SlotChange midi = [](GameSlot &s) {
        s.MidiDevice = QStringLiteral("coremidi");
        s.MidiDelaysysex = true;
        s.MidiConfig = QStringLiteral("2");
    };
    // The keys had short names up to 72: "device" and "config". From the later rows on they are
    // "mididevice" and "midiconfig".
    QTest::newRow("midi 72 keys") << wrap(72) << midi << sameEnv << "midi"
                                  << QStringList {"mpu401=intelligent", "device=coremidi",
                                                  "config=2"}
                                  << QStringList {"mididevice", "midiconfig"};
    QTest::newRow("midi 74 keys, no delaysysex")
        << wrap(74) << midi << sameEnv << "midi"
        << QStringList {"mididevice=coremidi", "midiconfig=2"} << QStringList {"device"};
    // From 75 on the word "delaysysex" is put after the device. At 74 the same game gets the
    // device alone.
    QTest::newRow("midi 75 delaysysex")
        << wrap(75) << midi << sameEnv << "midi" << QStringList {"mididevice=coremidi delaysysex"}
        << QStringList {};
    QTest::newRow("midi no configuration line")
        << wrap(74) << SlotChange([](GameSlot &s) { s.MidiConfig.clear(); }) << sameEnv << "midi"
        << QStringList {} << QStringList {"midiconfig"};

    // [sblaster], [gus], [speaker]
    const SlotChange sound = [](GameSlot &s) {
        // Three values that each need a certain release, so one game shows three boundaries in the
        // rows below.
        s.SndCard = QStringLiteral("GB");
        s.OplMode = QStringLiteral("opl3gold");
        s.OplEmu = QStringLiteral("compat");
    };
    // At 72 the Game Blaster falls back to the SB16, the mixer key has its old name "mixer", and
    // there is no key for the OPL emulation.
    QTest::newRow("sblaster 72") << wrap(72) << sound << sameEnv << "sblaster"
                                 << QStringList {"sbtype=sb16", "mixer=true", "oplmode=auto"}
                                 << QStringList {"sbmixer", "oplemu"};
    // At 73 the mixer key is called "sbmixer" and oplemu appears, but the Game Blaster still has
    // to wait for 74.
    QTest::newRow("sblaster 73") << wrap(73) << sound << sameEnv << "sblaster"
                                 << QStringList {"sbtype=sb16", "sbmixer=true", "oplmode=auto",
                                                 "oplemu=compat"}
                                 << QStringList {"mixer"};
    QTest::newRow("sblaster 74") << wrap(74) << sound << sameEnv << "sblaster"
                                 << QStringList {"sbtype=GB", "oplmode=auto", "oplemu=compat"}
                                 << QStringList {};
    // DOSBox-X takes the OPL3 Gold mode, so the adaptation leaves it for the section to decide.
    const auto dbx = [](qint64 vv) { return facts("Dbx", vv, "74", "DBox-X", "2022"); };
    QTest::newRow("sblaster 75") << dbx(75) << sound << sameEnv << "sblaster"
                                 << QStringList {"sbtype=GB", "oplmode=opl3gold"} << QStringList {};
    // A version that could not be read is 0. It counts as the newest for the card, the mixer key
    // and the OPL mode, but a rule with a plain threshold puts it below, so oplemu is missing.
    QTest::newRow("sblaster 0") << dbx(0) << sound << sameEnv << "sblaster"
                                << QStringList {"sbtype=GB", "sbmixer=true", "oplmode=opl3gold"}
                                << QStringList {"oplemu"};
    QTest::newRow("sblaster staging 79 rate")
        << conftest::staging079() << none << sameEnv << "sblaster" << QStringList {"oplrate=44100"}
        << QStringList {};
    QTest::newRow("sblaster staging 80 no rate")
        << conftest::staging080() << none << sameEnv << "sblaster" << QStringList {"sbtype=sb16"}
        << QStringList {"oplrate"};
    // The game stores one IRQ and one DMA. The old release has two keys for each, so the value is
    // written twice: 5 and 5, 3 and 3.
    QTest::newRow("gus 72 two irqs and dmas")
        << wrap(72) << none << sameEnv << "gus"
        << QStringList {"irq1=5", "irq2=5", "dma1=3", "dma2=3"} << QStringList {"gusirq"};
    // Newer releases have one key each. The folder's drive letter comes from where the GUS files
    // are installed; a row further down sets GusInstalledTo to 0 and gets drive C.
    QTest::newRow("gus 74") << wrap(74) << none << sameEnv << "gus"
                            << QStringList {"gus=false", "gusirq=5", "gusdma=3",
                                            "ultradir=T:/ULTRASND"}
                            << QStringList {"irq1"};
    // With the common rate switched on, the rate of the PC speaker is written for the GUS too, and
    // the stored 41000 is not used.
    QTest::newRow("gus common rate") << wrap(74) << SlotChange([](GameSlot &s) {
        s.SetGlobalRate = true;
        s.pcrate = 22050;
        s.gusrate = 41000;
        s.OplRate = 49716;
    }) << sameEnv << "gus" << QStringList {"gusrate=22050"}
                                     << QStringList {};
    QTest::newRow("gus staging 80 no rate")
        << conftest::staging080() << none << sameEnv << "gus" << QStringList {"gusbase=240"}
        << QStringList {"gusrate"};
    QTest::newRow("gus base 00 is adapted") << wrap(74) << SlotChange([](GameSlot &s) {
        // Not just "0" but also "00" is taken for no address, and the usual 240 is written in its
        // place.
        s.gusbase = QStringLiteral("00");
        s.GusInstalledTo = 0;
    }) << sameEnv << "gus" << QStringList {"gusbase=240", "ultradir=C:/ULTRASND"}
                                            << QStringList {};
    // The same switch in [speaker]: the Tandy rate is 11025 in the game, but 22050 is written for
    // both.
    QTest::newRow("speaker common rate") << wrap(74) << SlotChange([](GameSlot &s) {
        s.SetGlobalRate = true;
        s.pcrate = 22050;
        s.tandyrate = 11025;
    }) << sameEnv << "speaker"
                                         << QStringList {"pcspeaker=true", "pcrate=22050",
                                                         "tandy=auto", "tandyrate=22050",
                                                         "disney=true"}
                                         << QStringList {};
    QTest::newRow("speaker staging 80 no tandy rate")
        << conftest::staging080() << none << sameEnv << "speaker" << QStringList {"tandy=auto"}
        << QStringList {"tandyrate"};

    // [joystick]: the detected version and the build year decide, not vv.
    const SlotChange stick = [](GameSlot &s) {
        // A dead zone of 0 is a real choice and has to appear as "deadzone=0", not be left out as
        // if it were unset.
        s.JoystickCircularVar = true;
        s.JoystickDeadzoneVar = 0;
    };
    // The four keys that come with version 66. `absent` in the rows below holds the two that came
    // later.
    const QStringList four = {"timed=true", "autofire=false", "swap34=false", "buttonwrap=true"};
    // vv is 74 while the version text is 65. The short section shows that the text is what counts;
    // the row with vv 65 and text 74 shows it from the other side.
    QTest::newRow("joystick 65") << wrap(74, "65") << stick << sameEnv << "joystick"
                                 << QStringList {"joysticktype=auto"}
                                 << QStringList {"timed", "autofire", "circularinput"};
    QTest::newRow("joystick 66") << wrap(74, "66") << stick << sameEnv << "joystick" << four
                                 << QStringList {"circularinput", "deadzone"};
    QTest::newRow("joystick 74") << wrap(65, "74", "MB6", "2019") << stick << sameEnv << "joystick"
                                 << four << QStringList {"circularinput"};
    QTest::newRow("joystick 75 2017")
        << wrap(74, "75", "SVN", "2017") << stick << sameEnv << "joystick" << four
        << QStringList {"circularinput", "deadzone"};
    // The boundary for the two later keys at version 75 is the year 2018; the row before has the
    // same build of 2017 and does not get them.
    QTest::newRow("joystick 75 2018")
        << wrap(74, "75", "SVN", "2018") << stick << sameEnv << "joystick"
        << (four + QStringList {"circularinput=true", "deadzone=0"}) << QStringList {};
    QTest::newRow("joystick 80 2010") << wrap(74, "80", "SVN", "2010") << stick << sameEnv
                                      << "joystick" << four << QStringList {"circularinput"};
    QTest::newRow("joystick 80 2009")
        << wrap(74, "80", "SVN", "2009") << stick << sameEnv << "joystick"
        << QStringList {"circularinput=true"} << QStringList {};

    // [serial]
    const auto port1 = [](const char *mode) {
        return SlotChange([mode](GameSlot &s) { s.Netserial[1] = QString::fromLatin1(mode); });
    };
    // The first two ports are present without a device behind them and the last two are switched
    // off; the rows below change one port at a time against this.
    QTest::newRow("serial standard ports")
        << wrap(74) << none << sameEnv << "serial"
        << QStringList {"serial1=dummy", "serial2=dummy", "serial3=disabled", "serial4=disabled"}
        << QStringList {};
    QTest::newRow("serial empty is dummy")
        << wrap(74) << SlotChange([](GameSlot &s) { s.Netserial[2].clear(); }) << sameEnv
        << "serial" << QStringList {"serial2=dummy"} << QStringList {};
    // The mode is recognised in any case and written in small letters.
    QTest::newRow("serial nullmodem in capitals")
        << wrap(74) << port1("NULLMODEM") << sameEnv << "serial"
        << QStringList {"serial1=nullmodem"} << QStringList {};
    // The options stand in a fixed order, with one blank between them and the value after a colon;
    // a plain switch is written as ":1".
    QTest::newRow("serial nullmodem every option")
        << wrap(74) << SlotChange([](GameSlot &s) {
               s.Netserial[1] = QStringLiteral("nullmodem");
               s.NetUseServer[1] = s.NetUseNmRX[1] = s.NetUseTX[1] = true;
               s.NetTelnet[1] = s.NetUseDTR[1] = s.NetTransparent[1] = true;
               s.NetUsePort[1] = s.NetInhSocket[1] = true;
               s.NetServer[1] = QStringLiteral("10.0.0.2");
               s.NetNmRXDelay[1] = 100;
               s.NetTXDelay[1] = 12;
               s.NetPort[1] = 23;
           })
        << sameEnv << "serial"
        << QStringList {"serial1=nullmodem server:10.0.0.2 rxdelay:100 txdelay:12 telnet:1 "
                        "usedtr:1 transparent:1 port:23 inhsocket:1"}
        << QStringList {};
    // The switch for the server is on but no name is stored, so the option is written with nothing
    // after the colon. The delay of 5 is left out because its own switch is off.
    QTest::newRow("serial nullmodem empty server") << wrap(74) << SlotChange([](GameSlot &s) {
        s.Netserial[1] = QStringLiteral("nullmodem");
        s.NetUseServer[1] = true;
        s.NetNmRXDelay[1] = 5; // its switch is off
    }) << sameEnv << "serial" << QStringList {"serial1=nullmodem server:"}
                                                   << QStringList {};
    // A directserial port has to be a real line of the computer, and that differs from one to the
    // next. The helper names one that is here; where it finds none, the row stores ttyS0 and
    // expects the port to be switched off.
    const QString port = mvtest::serialLineHere();
    QTest::newRow("serial directserial")
        << wrap(74) << SlotChange([port](GameSlot &s) {
               s.Netserial[1] = QStringLiteral("directserial");
               // The name is stored with its folder but written without it: "/dev/ttyS0" becomes
               // "realport:ttyS0".
               s.DsSelectedName[1]
                   = QStringLiteral("/dev/") + (port.isEmpty() ? QStringLiteral("ttyS0") : port);
               s.NetUseDsRx[1] = true;
               s.NetDsRxDelay[1] = 100;
           })
        << sameEnv << "serial"
        << QStringList {port.isEmpty()
                            ? QStringLiteral("serial1=disabled")
                            : QStringLiteral("serial1=directserial realport:%1 rxdelay:100")
                                  .arg(port)}
        << QStringList {};
    // A stored name that is no device of /dev (a folder, a file) is never given to DOSBox.
    QTest::newRow("serial directserial naming a folder") << wrap(74) << SlotChange([](GameSlot &s) {
        // A path that is no device switches the port off as a whole; it does not leave a
        // directserial line without its realport.
        s.Netserial[1] = QStringLiteral("directserial");
        s.DsSelectedName[1] = QStringLiteral("/home/ann/Documents");
    }) << sameEnv << "serial" << QStringList {"serial1=disabled"}
                                                         << QStringList {"realport"};
    QTest::newRow("serial directserial without device")
        << wrap(74) << port1("directserial") << sameEnv << "serial"
        << QStringList {"serial1=disabled"} << QStringList {};
    // A port number without its switch is not written, the same rule as for the nullmodem options.
    QTest::newRow("serial modem without listen port") << wrap(74) << SlotChange([](GameSlot &s) {
        s.Netserial[1] = QStringLiteral("modem");
        s.NetListenport[1] = 23;
    }) << sameEnv << "serial" << QStringList {"serial1=modem"}
                                                      << QStringList {};
    QTest::newRow("serial modem listen port") << wrap(74) << SlotChange([](GameSlot &s) {
        s.Netserial[1] = QStringLiteral("Modem");
        s.NetUseListenport[1] = true;
        s.NetListenport[1] = 5000;
    }) << sameEnv << "serial" << QStringList {"serial1=modem listenport:5000"}
                                              << QStringList {};
    QTest::newRow("serial mouse SVN is dummy")
        << plain("SVN", "2021") << port1("serialmouse") << sameEnv << "serial"
        << QStringList {"serial1=dummy"} << QStringList {};
    QTest::newRow("serial mouse DOSBox-X build")
        << plain("DBox-X", "2022") << port1("serialmouse") << sameEnv << "serial"
        << QStringList {"serial1=serialmouse"} << QStringList {};
    QTest::newRow("serial mouse DbxApp")
        << facts("DbxApp", 74, "74", "DBox-X", "2022") << port1("serialmouse") << sameEnv
        << "serial" << QStringList {"serial1=serialmouse", "serial2=dummy"} << QStringList {};
    // Staging has its own word for the serial mouse. The second port is in the list to show that
    // only the port in question was changed.
    QTest::newRow("serial mouse Staging names it mouse")
        << conftest::staging080() << port1("serialmouse") << sameEnv << "serial"
        << QStringList {"serial1=mouse", "serial2=dummy"} << QStringList {};

    // [glide] / [voodoo]
    const SlotChange glide = [](GameSlot &s) {
        // The values are chosen so that the three emulators treat them differently: the frame
        // buffer word is shortened or kept, and the splash and the port are keys of some and not
        // of others.
        s.GlideEnabled = true;
        s.GlideGrPortStr = QStringLiteral("600");
        s.GlideLfbStr = QStringLiteral("read_noaux");
        s.GlideSplash = true;
        s.VdCard = QStringLiteral("opengl");
    };
    // This wrapper does not know the ending "_noaux" and gets "read"; the splash is no key of it.
    QTest::newRow("glide wrapper")
        << plain("Glide", "2012") << glide << sameEnv << "glide"
        << QStringList {"glide=true", "grport=600", "lfb=read"} << QStringList {"splash"};
    // The word is written in small letters, and an empty port leaves "grport=" in place instead of
    // removing the line.
    QTest::newRow("glide wrapper FULL")
        << plain("Glide", "2012") << SlotChange([glide](GameSlot &s) {
               glide(s);
               s.GlideLfbStr = QStringLiteral("FULL");
               s.GlideGrPortStr.clear();
           })
        << sameEnv << "glide" << QStringList {"grport=", "lfb=full"} << QStringList {};
    // Unlike the port, an empty frame buffer word is not written as empty: it becomes "none".
    QTest::newRow("glide wrapper empty lfb")
        << plain("Glide", "2012") << SlotChange([glide](GameSlot &s) {
               glide(s);
               s.GlideLfbStr.clear();
           })
        << sameEnv << "glide" << QStringList {"lfb=none"} << QStringList {};
    // DbLv takes the word with its ending and the splash, but has no port. With Glide switched off
    // the section is still written, with "glide=false".
    QTest::newRow("glide love") << facts("DbLv", 74, "74", "", "2015")
                                << SlotChange([glide](GameSlot &s) {
                                       glide(s);
                                       s.GlideEnabled = false;
                                       s.GlideLfbStr = QStringLiteral("write_noaux");
                                   })
                                << sameEnv << "glide"
                                << QStringList {"glide=false", "lfb=write_noaux", "splash=true"}
                                << QStringList {"grport"};
    // DOSBox-X has its Glide switch in the [voodoo] section beside the card, and has that section
    // from 2021 on.
    QTest::newRow("voodoo 2021") << facts("DbxApp", 74, "74", "DBox-X", "2021") << glide << sameEnv
                                 << "voodoo"
                                 << QStringList {"voodoo_card=opengl", "glide=true", "splash=true"}
                                 << QStringList {};

    // [dos], [ipx], [ne2000]
    const auto keyboard = [](qint64 index) {
        // 0 is the automatic layout, 1 is none and 2 is the chosen one. With another index, such
        // as the 3 of a later row, no line is written.
        return SlotChange([index](GameSlot &s) { s.KbdLayoutlistindex = index; });
    };
    // Up to here EMS is a plain switch, so the empty word does not matter; from 84 on the word
    // itself is written, as in the next row.
    QTest::newRow("dos 74 ems switch")
        << wrap(74) << SlotChange([](GameSlot &s) { s.MemEmsStr.clear(); }) << sameEnv << "dos"
        << QStringList {"xms=true", "ems=true", "umb=true", "keyboardlayout=auto"}
        << QStringList {};
    QTest::newRow("dos 84 ems word")
        << wrap(84) << SlotChange([](GameSlot &s) { s.MemEmsStr = QStringLiteral("emm386"); })
        << sameEnv << "dos" << QStringList {"ems=emm386"} << QStringList {};
    QTest::newRow("dos 65 no keyboard line")
        << wrap(65) << keyboard(2) << sameEnv << "dos" << QStringList {"umb=true"}
        << QStringList {"keyboardlayout"};
    // For the old releases the automatic layout is written as "none", under the key with a capital
    // K; from 73 on it is "auto" under the key in small letters.
    QTest::newRow("dos 71 automatic") << wrap(71) << keyboard(0) << sameEnv << "dos"
                                      << QStringList {"Keyboardlayout=none"} << QStringList {};
    QTest::newRow("dos 73 automatic") << wrap(73) << keyboard(0) << sameEnv << "dos"
                                      << QStringList {"keyboardlayout=auto"} << QStringList {};
    // DOSBox-X looks for a layout file named "auto" here and loads US: "none" says the same.
    QTest::newRow("dos automatic, DOSBox-X")
        << facts("DbxApp", 83, "2023.03.31", "DBox-X", "2023") << keyboard(0) << sameEnv << "dos"
        << QStringList {"keyboardlayout=none"} << QStringList {"keyboardlayout=auto"};
    QTest::newRow("dos automatic, Staging")
        << facts("Staging", 80, "80.1", "Staging", "2023") << keyboard(0) << sameEnv << "dos"
        << QStringList {"keyboardlayout=auto"} << QStringList {};
    QTest::newRow("dos chosen layout, DOSBox-X")
        << facts("DbxApp", 83, "2023.03.31", "DBox-X", "2023") << keyboard(2) << sameEnv << "dos"
        << QStringList {"keyboardlayout=gr"} << QStringList {};
    // DOSBox-X has no file for the Canadian legacy layout: it would say "not found" and load US.
    QTest::newRow("dos layout DOSBox-X lacks")
        << facts("DbxApp", 83, "2023.03.31", "DBox-X", "2023") << keyboard(2)
        << EnvChange([](ConfEnvironment &e) { e.KbdShortname = QStringLiteral("cf501"); }) << "dos"
        << QStringList {"keyboardlayout=us"} << QStringList {};
    // With a code page the layout comes with the keyb line; DOSBox 0.74-3 crashes as it quits
    // when keyb replaces the layout its setting loaded. The forks take both; a code page the
    // emulator has no file for leaves the setting alone.
    const auto withCodePage = [](const QString &page) {
        // A chosen layout with a code page given as text. The rows below vary the page and the
        // emulator to show when the [dos] setting gives way to the keyb line.
        return SlotChange([page](GameSlot &s) {
            s.KbdLayoutlistindex = 2;
            s.KbdUseCodepage = true;
            s.KbdCodpageString = page;
        });
    };
    QTest::newRow("dos chosen layout with a code page")
        << wrap(74) << withCodePage("850") << sameEnv << "dos"
        << QStringList {"keyboardlayout=none"} << QStringList {"keyboardlayout=gr"};
    QTest::newRow("dos chosen layout with code page 437")
        << wrap(74) << withCodePage("437") << sameEnv << "dos"
        << QStringList {"keyboardlayout=none"} << QStringList {"keyboardlayout=gr"};
    // 0.74 has no file for this page, so keyb cannot load the layout with it and the setting has
    // to stay.
    QTest::newRow("dos chosen layout with a code page 0.74-3 lacks")
        << plain("MB6", "2019") << withCodePage("859") << sameEnv << "dos"
        << QStringList {"keyboardlayout=gr"} << QStringList {};
    QTest::newRow("dos chosen layout with a code page, DOSBox-X")
        << facts("DbxApp", 83, "2023.03.31", "DBox-X", "2023") << withCodePage("850") << sameEnv
        << "dos" << QStringList {"keyboardlayout=gr"} << QStringList {};
    QTest::newRow("dos chosen layout with a code page, Staging")
        << facts("Staging", 80, "80.1", "Staging", "2023") << withCodePage("850") << sameEnv
        << "dos" << QStringList {"keyboardlayout=gr"} << QStringList {};
    QTest::newRow("dos no layout") << wrap(74) << keyboard(1) << sameEnv << "dos"
                                   << QStringList {"Keyboardlayout=none"} << QStringList {};
    QTest::newRow("dos chosen layout") << wrap(74) << keyboard(2) << sameEnv << "dos"
                                       << QStringList {"keyboardlayout=gr"} << QStringList {};
    // Without the code worked out beforehand it follows from the layout; never an empty value.
    QTest::newRow("dos chosen layout without code") << wrap(74) << SlotChange([](GameSlot &s) {
        // The environment's code is emptied below, so the layout's name has to do: France gives
        // "fr".
        s.KbdLayoutlistindex = 2;
        s.kbdlayout = QStringLiteral("France");
    }) << EnvChange([](ConfEnvironment &e) { e.KbdShortname.clear(); })
                                                    << "dos" << QStringList {"keyboardlayout=fr"}
                                                    << QStringList {};
    QTest::newRow("dos chosen layout without code or name")
        << wrap(74) << SlotChange([](GameSlot &s) {
               // With neither code nor name, "us" is the last resort. The code in this row is a
               // single blank, which counts as no code.
               s.KbdLayoutlistindex = 2;
               s.kbdlayout.clear();
           })
        << EnvChange([](ConfEnvironment &e) { e.KbdShortname = QStringLiteral(" "); }) << "dos"
        << QStringList {"keyboardlayout=us"} << QStringList {};
    QTest::newRow("dos keyboard mode 3") << wrap(74) << keyboard(3) << sameEnv << "dos"
                                         << QStringList {} << QStringList {"keyboardlayout"};
    QTest::newRow("ipx off") << wrap(74) << none << sameEnv << "ipx" << QStringList {"ipx=False"}
                             << QStringList {};
    QTest::newRow("ipx on") << wrap(74) << SlotChange([](GameSlot &s) { s.NetipxEnabled = true; })
                            << sameEnv << "ipx" << QStringList {"ipx=true"} << QStringList {};
    // The card has no IRQ in the standard slot; the rows show that "nicirq=" is then written as an
    // empty value for these builds.
    const SlotChange nic = [](GameSlot &s) {
        s.NicBase = QStringLiteral("300");
        s.NicMacAdr = QStringLiteral("AC:DE:48:88:99:AA");
        s.NicReal = QStringLiteral("eth0");
    };
    // The card is off, yet its other settings are written all the same.
    QTest::newRow("ne2000 Ne2k build, card off")
        << plain("Ne2k", "2012") << nic << sameEnv << "ne2000"
        << QStringList {"ne2000=false", "nicbase=300", "nicirq=", "macaddr=AC:DE:48:88:99:AA",
                        "realnic=eth0"}
        << QStringList {};
    QTest::newRow("ne2000 Vadi card on")
        << facts("Vadi", 74, "74", "SVN", "2014") << SlotChange([nic](GameSlot &s) {
               nic(s);
               s.NicEnable = true;
           })
        << sameEnv << "ne2000" << QStringList {"ne2000=true", "nicirq="} << QStringList {};
}

void TestConfWriter::sectionGates()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(SlotChange, change);
    QFETCH(EnvChange, envChange);
    QFETCH(QString, section);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    GameSlot slot = conftest::standardSlot(emulator);
    change(slot);
    ConfEnvironment env = conftest::environment();
    envChange(env);
    const QString text = buildConfText(slot, emulator, env).text;
    // The header is checked first. The checks for absent keys would hold for a section that was
    // not written at all, so without this a row could pass for the wrong reason.
    QVERIFY2(headers(text).contains(QLatin1Char('[') + section + QLatin1Char(']')),
             qPrintable(text));
    const QStringList lines = sectionLines(text, section);
    // Whole lines have to match, including the case of key and value. On failure the message shows
    // the complete section.
    for (const QString &line : present)
        QVERIFY2(lines.contains(line),
                 qPrintable(line + QStringLiteral(" not in:\n") + lines.join(QLatin1Char('\n'))));
    // Here the beginning of the line decides, so the value does not matter. The equals sign keeps
    // "renderer" from matching a longer key, and a commented line does not match because of its
    // "#".
    for (const QString &key : absent) {
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(key + QLatin1Char('=')),
                     qPrintable(line + QStringLiteral(" should not be written")));
    }
}

// A stored port that is no serial line of the computer (a device of another kind, a disk, a name
// /dev does not have) is switched off, and the message names that very port.
void TestConfWriter::serialPortsAreSerialLines_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("name");
    // One port that is "dummy" in the standard slot and one that is "disabled", so the message is
    // seen to name the port that was set.
    for (const int port : {1, 3}) {
        for (const char *name : {"/dev/null", "null", "vda", "sda", "ttyMV0", "/dev/shm/ttyS0"})
            QTest::addRow("%s on port %d", name, port) << port << QString::fromLatin1(name);
    }
}

void TestConfWriter::serialPortsAreSerialLines()
{
    QFETCH(int, port);
    QFETCH(QString, name);
    // The two emulators write the section by different rules, but a port without a serial line is
    // switched off for both.
    for (const EmulatorFacts &emulator : {conftest::dosbox074(), conftest::staging080()}) {
        GameSlot slot = conftest::standardSlot(emulator);
        // The table holds the port as an int; the cast makes it the unsigned index that the array
        // takes.
        slot.Netserial[std::size_t(port)] = QStringLiteral("directserial");
        slot.DsSelectedName[std::size_t(port)] = name;
        const ConfText conf = buildConfText(slot, emulator, conftest::environment());
        QVERIFY2(sectionLines(conf.text, QStringLiteral("serial"))
                     .contains(QStringLiteral("serial%1=disabled").arg(port)),
                 qPrintable(conf.text));
        // Told as a change of the run: the port is off, not a line left out.
        const QString told = conf.changes.join(u'\n');
        // The blank after the number belongs to the text looked for, so the number is the whole
        // port number. The stored name has to appear as the user entered it.
        QVERIFY2(told.contains(QStringLiteral("Serial port %1 ").arg(port)) && told.contains(name),
                 qPrintable(told));
    }
}

// Staging 0.80 reads no language file: one of another name is left out and the run tells why,
// naming the languages it loads; one named after one of them gives that language's own
// translation, and the run says that it is not the file's text. A file that is not there is told
// as missing, not as a text the game goes without.
// "Fit the window to the screen" gives DOSBox the work area of the primary screen in its own
// pixels, less a title bar of 30 of the desktop's pixels: on a desktop scaled to 200 %
// (emulator/tst_confwriter_scaled) the window manager draws the title bar twice as high, and a
// window that left only 30 of the screen's pixels for it stood with its foot under the panel.
void TestConfWriter::windowFittedToTheScreenLeavesTheTitleBarsRoom()
{
    // The expected size is worked out from the screen the test runs on. availableGeometry is in
    // the desktop's pixels, so it is multiplied by the ratio. A work area 1920 by 1050 at ratio 2
    // gives 3840 by (1050 - 30) * 2 = 2040; taking 30 off after the multiplication would give
    // 2070.
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const qreal ratio = screen->devicePixelRatio();
    const QRect work = screen->availableGeometry();
    GameSlot slot = conftest::standardSlot(conftest::dosbox074());
    slot.KindOfDisplay[1] = 1;
    ConfEnvironment env = conftest::environment();
    // The fixture's screen has fixed numbers. This row needs the real one, so that the writer and
    // the expected value start from the same measurements.
    env.screen = emulator::ScreenSize::primary();
    const QString text = buildConfText(slot, conftest::dosbox074(), env).text;
    QCOMPARE(valueOf(text, QStringLiteral("sdl"), QStringLiteral("windowresolution")),
             QStringLiteral("%1x%2")
                 .arg(qRound(work.width() * ratio))
                 .arg(qRound((work.height() - 30) * ratio)));
}

void TestConfWriter::stagingLanguageFileIsTold_data()
{
    // `told` lists pieces that must all be in the message and `untold` one piece that must not be.
    // An empty `written` means that no language line may appear.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("untold");
    QTest::addColumn<QString>("host"); // the language LANG names (core::hostLanguage)
    // Inside this function the name is a phrase and hides the helper fileText that the using
    // declaration above brings in.
    const QString fileText = QStringLiteral("not in the text of the language file");
    QTest::newRow("another name") << "~/Languages/german.lng" << true << QString()
                                  << QStringList {"\"german.lng\"", "(de, en, es", fileText,
                                                  "runs in English"}
                                  << "is not there" << QString();
    // The expected text begins and ends with a line break, so the line is matched whole and a
    // commented or longer one would not do.
    QTest::newRow("named after one")
        << "~/Languages/de.lng" << true << "\nlanguage=de\n"
        << QStringList {"own \"de\" translation", fileText + " \"de.lng\""} << "is not there"
        << QString();
    QTest::newRow("another name, missing")
        << "~/Languages/german.lng" << false << QString()
        << QStringList {"\"german.lng\" is not there", "(de, en, es", "runs in English"} << fileText
        << QString();
    QTest::newRow("named after one, missing")
        << "~/Languages/de.lng" << false << "\nlanguage=de\n"
        << QStringList {"own \"de\" translation", "\"de.lng\" is not there"} << fileText
        << QString();
    // Given no language, Staging shows the translation of the language LANG names, if it has one.
    QTest::newRow("another name, German system")
        << "~/Languages/german.lng" << true << QString()
        << QStringList {"\"german.lng\"", "own \"de\" translation", "system's language", fileText}
        << "English"
        << "de";
    QTest::newRow("another name, missing, French system")
        << "~/Languages/german.lng" << false << QString()
        << QStringList {"\"german.lng\" is not there", "own \"fr\" translation",
                        "system's language"}
        << "English"
        << "fr";
    // For an English system there is no translation to tell of, so the message speaks of English
    // and not of the system's language.
    QTest::newRow("another name, English system")
        << "~/Languages/german.lng" << true << QString()
        << QStringList {"\"german.lng\"", "runs in English"} << "system's language"
        << "en";
    // A system whose language Staging is not expected to have: the message is the one for English
    // again.
    QTest::newRow("another name, missing, Portuguese system")
        << "~/Languages/german.lng" << false << QString()
        << QStringList {"\"german.lng\" is not there", "runs in English"} << "system's language"
        << "pt";
    // A language set names the translation, whatever LANG says.
    QTest::newRow("named after one, French system")
        << "~/Languages/de.lng" << true << "\nlanguage=de\n"
        << QStringList {"own \"de\" translation"} << "system's language"
        << "fr";
}

void TestConfWriter::stagingLanguageFileIsTold()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QFETCH(QString, written);
    QFETCH(QStringList, told);
    QFETCH(QString, untold);
    QFETCH(QString, host);
    const EmulatorFacts staging = conftest::staging080();
    const GameSlot slot = conftest::standardSlot(staging);
    ConfEnvironment env = conftest::environment();
    // The language of the system is set in the environment, so the result does not depend on how
    // the computer running the test is set up.
    env.hostLanguage = host;
    env.UseLanguageFile = true;
    env.langexists = exists;
    env.PathToLang = path;
    const ConfText conf = buildConfText(slot, staging, env);
    // The search is for "language=" anywhere in the text, so the commented form "#language=" is
    // ruled out as well.
    if (written.isEmpty())
        QVERIFY(!conf.text.contains(QLatin1String("language=")));
    else
        QVERIFY(conf.text.contains(written));
    // Told as what the run gets otherwise than set, not as a line left out.
    QVERIFY(conf.problems.isEmpty());
    // Exactly one message: the missing file and the language used instead are told together, not
    // as two.
    QCOMPARE(conf.changes.size(), 1);
    for (const QString &part : told)
        QVERIFY2(conf.changes.first().contains(part), qPrintable(conf.changes.first()));
    QVERIFY2(!conf.changes.first().contains(untold), qPrintable(conf.changes.first()));
}

// The keys and values each release brought, at the releases on either side of each boundary.
// The generations tell the old releases apart by their numbers, so a version that could not be
// read (0) counts as the newest there; the threshold rules put it below their threshold, but for
// the keyboard layout and the CPU type, which it gets as the newest does.
void TestConfWriter::versionGatesAtTheirBoundaries_data()
{
    // The column `keyboard` holds a whole line, because the spelling of the key changes along with
    // the value; the others say whether the feature is written.
    QTest::addColumn<qint64>("vv");
    QTest::addColumn<QString>("keyboard"); // the [dos] line of the automatic layout, if any
    QTest::addColumn<bool>("cpuType");
    QTest::addColumn<bool>("oplEmu");
    QTest::addColumn<bool>("forcedScaler");
    QTest::addColumn<bool>("fixedCycles");

    const QString none = QStringLiteral("Keyboardlayout=none");
    const QString automatic = QStringLiteral("keyboardlayout=auto");
    // Nought is not simply the lowest number. It gets the newest keyboard line, CPU type, scaler
    // and cycles, and lacks oplemu alone.
    QTest::newRow("not read") << qint64(0) << automatic << true << false << true << true;
    QTest::newRow("0.65") << qint64(65) << QString() << false << false << false << false;
    QTest::newRow("0.70") << qint64(70) << none << false << false << false << false;
    QTest::newRow("0.71") << qint64(71) << none << false << false << true << false;
    QTest::newRow("0.72") << qint64(72) << none << false << false << true << false;
    // The widest step in the table: against 0.72 the layout, the CPU type, the OPL emulation and
    // the word "fixed" all change at once.
    QTest::newRow("0.73") << qint64(73) << automatic << true << true << true << true;
    QTest::newRow("0.74") << qint64(74) << automatic << true << true << true << true;
    QTest::newRow("0.75") << qint64(75) << automatic << true << true << true << true;
}

void TestConfWriter::versionGatesAtTheirBoundaries()
{
    QFETCH(qint64, vv);
    QFETCH(QString, keyboard);
    QFETCH(bool, cpuType);
    QFETCH(bool, oplEmu);
    QFETCH(bool, forcedScaler);
    QFETCH(bool, fixedCycles);

    // The version text stays 74 in each row and just vv changes, so the differences come from vv.
    // The tag and the year are kept the same for the same reason.
    const EmulatorFacts emulator = facts("DOSBoxWrapper", vv, "74", "MB6", "2019");
    GameSlot slot = conftest::standardSlot(emulator);
    slot.KbdLayoutlistindex = 0;
    // The game asks for each of the features: a forced scaler, a fixed speed of 5 thousand and the
    // automatic layout. What is missing from the text was then left out by the version.
    slot.Scalertype = QStringLiteral("normal2x");
    slot.ForceScaler = true;
    slot.CpuCyclType = QStringLiteral("value");
    slot.cpucycling = 5;
    const QString text = buildConfText(slot, emulator, conftest::environment()).text;

    // Both spellings of the key are collected. The comparison of lists also fails if the line were
    // written twice, once in each spelling, which valueOf would not show.
    QStringList keyboardLines;
    for (const QString &line : sectionLines(text, QStringLiteral("dos"))) {
        if (line.startsWith(QLatin1String("keyboardlayout="), Qt::CaseInsensitive))
            keyboardLines << line;
    }
    QCOMPARE(keyboardLines, keyboard.isEmpty() ? QStringList {} : QStringList {keyboard});
    // isNull() tells a key that was not written from one with an empty value, so the comparison is
    // about the line and not about what it says.
    QCOMPARE(!valueOf(text, QStringLiteral("cpu"), QStringLiteral("cputype")).isNull(), cpuType);
    QCOMPARE(!valueOf(text, QStringLiteral("sblaster"), QStringLiteral("oplemu")).isNull(), oplEmu);
    QCOMPARE(valueOf(text, QStringLiteral("render"), QStringLiteral("scaler")),
             forcedScaler ? QStringLiteral("normal2x forced") : QStringLiteral("normal2x"));
    QCOMPARE(valueOf(text, QStringLiteral("cpu"), QStringLiteral("cycles")),
             fixedCycles ? QStringLiteral("fixed 5000") : QStringLiteral("5000"));
}

// ---------------------------------------------------------------------------------------------
// What the forks' releases the program knows take (seen on the real DOSBox-X 2023.03.31 and
// Staging 0.80.1, whose settings lists and complaints the end-to-end tests hold the files to)

void TestConfWriter::forksGetWhatTheyTake_data()
{
    // A row asks for one key. The sign "-" is the mark for a line that must be missing, since an
    // empty text would mean a key written without a value.
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<SlotChange>("change");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // "-": the line is left out

    const EmulatorFacts s80 = conftest::staging080();
    const EmulatorFacts s79 = conftest::staging079();
    const EmulatorFacts dbx = conftest::dosboxX2022();
    const EmulatorFacts dbx2023 = facts("DbxExec", 2023, "2023.03.31", "DBox-X", "2023");
    const EmulatorFacts svn = conftest::dosboxSvn2021();
    const EmulatorFacts d074 = conftest::dosbox074();
    const SlotChange none = [](GameSlot &) {};

    // Staging 0.80 ignores these with a warning; 0.79 already dropped the speaker's rate.
    QTest::newRow("staging 80 scaler") << s80 << none << "render"
                                       << "scaler"
                                       << "-";
    QTest::newRow("staging 80 frameskip") << s80 << none << "render"
                                          << "frameskip"
                                          << "-";
    QTest::newRow("staging 80 oplemu") << s80 << none << "sblaster"
                                       << "oplemu"
                                       << "-";
    QTest::newRow("staging 80 pcrate") << s80 << none << "speaker"
                                       << "pcrate"
                                       << "-";
    QTest::newRow("staging 80 disney") << s80 << none << "speaker"
                                       << "disney"
                                       << "-";
    QTest::newRow("staging 80 Disney as a DAC")
        << s80 << SlotChange([](GameSlot &g) { g.disney = true; }) << "speaker"
        << "lpt_dac"
        << "disney";
    // Without the Disney device the key is still written, with "none"; the switch has become a
    // choice of device.
    QTest::newRow("staging 80 no Disney")
        << s80 << SlotChange([](GameSlot &g) { g.disney = false; }) << "speaker"
        << "lpt_dac"
        << "none";
    QTest::newRow("staging 79 pcrate") << s79 << none << "speaker"
                                       << "pcrate"
                                       << "-";
    // The older Staging still takes the scaler, the key that the newer one ignores.
    QTest::newRow("staging 79 scaler kept") << s79 << none << "render"
                                            << "scaler"
                                            << "normal2x";
    QTest::newRow("staging 79 disney kept")
        << s79 << SlotChange([](GameSlot &g) { g.disney = true; }) << "speaker"
        << "disney"
        << "true";
    QTest::newRow("0.74 pcrate kept") << d074 << none << "speaker"
                                      << "pcrate"
                                      << "44100";
    // Staging refuses "original", "seamless middlerelease", "default", "none" and "true".
    QTest::newRow("staging 80 window size")
        << s80 << SlotChange([](GameSlot &g) { g.KindOfDisplay[1] = 0; }) << "sdl"
        << "windowresolution"
        << "default";
    QTest::newRow("staging 79 window size")
        << s79 << SlotChange([](GameSlot &g) { g.KindOfDisplay[1] = 0; }) << "sdl"
        << "windowresolution"
        << "default";
    QTest::newRow("0.74 window size")
        << d074 << SlotChange([](GameSlot &g) { g.KindOfDisplay[1] = 0; }) << "sdl"
        << "windowresolution"
        << "original";
    QTest::newRow("staging 80 mouse lock off")
        << s80 << SlotChange([](GameSlot &g) { g.Autolock = false; }) << "mouse"
        << "mouse_capture"
        << "seamless";
    QTest::newRow("staging 80 mouse lock on")
        << s80 << SlotChange([](GameSlot &g) { g.Autolock = true; }) << "mouse"
        << "mouse_capture"
        << "onclick";
    QTest::newRow("staging 79 mouse lock off")
        << s79 << SlotChange([](GameSlot &g) { g.Autolock = false; }) << "sdl"
        << "capture_mouse"
        << "seamless middlerelease";
    QTest::newRow("staging 80 default MIDI device")
        << s80 << SlotChange([](GameSlot &g) { g.MidiDevice = "default"; }) << "midi"
        << "mididevice"
        << "auto";
    // "auto" is Staging's word for leaving the choice to the emulator, where DOSBox-X and the
    // DOSBox builds say "default".
    QTest::newRow("staging 79 default MIDI device")
        << s79 << SlotChange([](GameSlot &g) { g.MidiDevice = "default"; }) << "midi"
        << "mididevice"
        << "auto";
    QTest::newRow("staging 80 MIDI device of another system")
        << s80 << SlotChange([](GameSlot &g) { g.MidiDevice = "coremidi"; }) << "midi"
        << "mididevice"
        << "auto";
    // A device that exists here is kept; the adaptation replaces only names that the emulator
    // would refuse.
    QTest::newRow("staging 80 ALSA kept")
        << s80 << SlotChange([](GameSlot &g) { g.MidiDevice = "alsa"; }) << "midi"
        << "mididevice"
        << "alsa";
    QTest::newRow("DOSBox-X MIDI device of another system")
        << dbx << SlotChange([](GameSlot &g) { g.MidiDevice = "coremidi"; }) << "midi"
        << "mididevice"
        << "default";
    // The same stored word has two spellings: Staging wants "disabled", while DOSBox-X keeps
    // "none" in the next row.
    QTest::newRow("staging 80 joystick off")
        << s80 << SlotChange([](GameSlot &g) { g.Joysticktype = "none"; }) << "joystick"
        << "joysticktype"
        << "disabled";
    QTest::newRow("DOSBox-X joystick off")
        << dbx << SlotChange([](GameSlot &g) { g.Joysticktype = "none"; }) << "joystick"
        << "joysticktype"
        << "none";
    // In this section "true" names a model of the speaker for this build, so the plain switch of
    // the game is turned into "discrete".
    QTest::newRow("staging 80 PC speaker of a 2023 build")
        << s80 << SlotChange([](GameSlot &g) { g.PCSpeakerStr = "true"; }) << "speaker"
        << "pcspeaker"
        << "discrete";
    // "delaysysex" belongs to the device's configuration there.
    const SlotChange delay = [](GameSlot &g) {
        // The device, the switch and an empty configuration: the word has to appear in midiconfig
        // by itself, without a blank before it.
        g.MidiDevice = "default";
        g.MidiDelaysysex = true;
        g.MidiConfig.clear();
    };
    // The same with a port given: the word follows the port after one blank.
    const SlotChange delayWithConfig = [](GameSlot &g) {
        g.MidiDevice = "alsa";
        g.MidiDelaysysex = true;
        g.MidiConfig = "128:0";
    };
    QTest::newRow("DOSBox-X delaysysex device") << dbx << delay << "midi"
                                                << "mididevice"
                                                << "default";
    QTest::newRow("DOSBox-X delaysysex") << dbx << delay << "midi"
                                         << "midiconfig"
                                         << "delaysysex";
    QTest::newRow("DOSBox-X delaysysex after the port") << dbx << delayWithConfig << "midi"
                                                        << "midiconfig"
                                                        << "128:0 delaysysex";
    QTest::newRow("staging 80 delaysysex device") << s80 << delay << "midi"
                                                  << "mididevice"
                                                  << "auto";
    QTest::newRow("staging 80 delaysysex") << s80 << delay << "midi"
                                           << "midiconfig"
                                           << "delaysysex";
    // The SVN build is the contrast to the forks: the word stays with the device, and the row
    // after this one checks that no midiconfig line is made for it.
    QTest::newRow("SVN delaysysex kept after the device") << svn << delay << "midi"
                                                          << "mididevice"
                                                          << "default delaysysex";
    QTest::newRow("SVN no delaysysex in the configuration") << svn << delay << "midi"
                                                            << "midiconfig"
                                                            << "-";
    // Neither fork takes a block of 3072 samples; Staging's mixer does not run at 49716 Hz.
    QTest::newRow("DOSBox-X block size")
        << dbx << SlotChange([](GameSlot &g) { g.MixerBuffersize = 3072; }) << "mixer"
        << "blocksize"
        << "1024";
    QTest::newRow("staging 80 block size")
        << s80 << SlotChange([](GameSlot &g) { g.MixerBuffersize = 3072; }) << "mixer"
        << "blocksize"
        << "1024";
    QTest::newRow("staging 80 mixer rate")
        << s80 << SlotChange([](GameSlot &g) { g.MixerRate = 49716; }) << "mixer"
        << "rate"
        << "44100";
    // 49716 is refused for Staging's mixer alone; DOSBox-X keeps it.
    QTest::newRow("DOSBox-X mixer rate kept")
        << dbx << SlotChange([](GameSlot &g) { g.MixerRate = 49716; }) << "mixer"
        << "rate"
        << "49716";
    // DOSBox-X: an empty Voodoo card is refused at every start; the joystick's circular input
    // and dead zone are no keys of it; empty network card values are left to it.
    QTest::newRow("DOSBox-X empty Voodoo card")
        << dbx << SlotChange([](GameSlot &g) { g.VdCard.clear(); }) << "voodoo"
        << "voodoo_card"
        << "auto";
    QTest::newRow("DOSBox-X 2023 empty Voodoo card")
        << dbx2023 << SlotChange([](GameSlot &g) { g.VdCard.clear(); }) << "voodoo"
        << "voodoo_card"
        << "auto";
    QTest::newRow("DOSBox-X Voodoo card kept")
        << dbx << SlotChange([](GameSlot &g) { g.VdCard = "software"; }) << "voodoo"
        << "voodoo_card"
        << "software";
    QTest::newRow("DOSBox-X circular input") << dbx << none << "joystick"
                                             << "circularinput"
                                             << "-";
    QTest::newRow("DOSBox-X dead zone") << dbx << none << "joystick"
                                        << "deadzone"
                                        << "-";
    QTest::newRow("staging 80 dead zone kept")
        << s80 << SlotChange([](GameSlot &g) { g.JoystickDeadzoneVar = 12; }) << "joystick"
        << "deadzone"
        << "12";
    // All four values of the card are empty. The loop below asks for each key in turn and expects
    // that no line is written, unlike the "nicirq=" of the Ne2k build in sectionGates.
    const SlotChange emptyCard = [](GameSlot &g) {
        g.NicBase.clear();
        g.Nicirq.clear();
        g.NicMacAdr.clear();
        g.NicReal.clear();
    };
    for (const char *key : {"nicbase", "nicirq", "macaddr", "realnic"})
        QTest::newRow(qPrintable(QStringLiteral("DOSBox-X empty %1").arg(key)))
            << dbx << emptyCard << "ne2000" << key << "-";
    QTest::newRow("DOSBox-X card base kept")
        << dbx << SlotChange([](GameSlot &g) { g.NicBase = "320"; }) << "ne2000"
        << "nicbase"
        << "320";
}

void TestConfWriter::forksGetWhatTheyTake()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(SlotChange, change);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    GameSlot slot = conftest::standardSlot(emulator);
    change(slot);
    const QString text = buildConfText(slot, emulator, conftest::environment()).text;
    // valueOf finds the key in either spelling and gives null for a missing line, which is what
    // the "-" rows test for.
    const QString written = valueOf(text, section, key);
    const QString context = sectionLines(text, section).join(QLatin1Char('\n'));
    if (value == QLatin1String("-"))
        QVERIFY2(written.isNull(), qPrintable(context));
    else
        QVERIFY2(written == value, qPrintable(context));
}

// ---------------------------------------------------------------------------------------------
// Sections each emulator gets

void TestConfWriter::sectionsByEmulator_data()
{
    // `extra` names just the headers that go beyond the common ones; their place in the file is
    // worked out by the test.
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QStringList>("extra"); // headers besides the ones every file has

    QTest::newRow("DOSBox 0.74") << conftest::dosbox074() << QStringList {};
    QTest::newRow("DOSBox SVN") << facts("DOSBox", 74, "74", "SVN", "2021") << QStringList {};
    QTest::newRow("DOSBox Glide") << facts("DOSBox", 74, "74", "Glide", "2012")
                                  << QStringList {"[glide]"};
    QTest::newRow("DOSBox NE2000")
        << facts("DOSBox", 74, "74", "Ne2k", "2012") << QStringList {"[ne2000]"};
    QTest::newRow("DOSBox DOSBox-X build")
        << facts("DOSBox", 74, "74", "DBox-X", "2022") << QStringList {"[ne2000]"};
    QTest::newRow("DbLv") << facts("DbLv", 74, "74", "", "2015") << QStringList {"[glide]"};
    QTest::newRow("DbxExec 2020") << facts("DbxExec", 74, "74", "DBox-X", "2020")
                                  << QStringList {"[ne2000]"};
    // The year is the only difference from the row above: 2021 brings [voodoo].
    QTest::newRow("DbxExec 2021") << facts("DbxExec", 74, "74", "DBox-X", "2021")
                                  << QStringList {"[voodoo]", "[ne2000]"};
    // The tag is that of DOSBox-X, but the variant Dbx gets neither [voodoo] nor [ne2000]: the
    // variant is looked at as well.
    QTest::newRow("Dbx") << facts("Dbx", 74, "74", "DBox-X", "2022") << QStringList {};
    QTest::newRow("Vadi") << facts("Vadi", 74, "74", "SVN", "2014") << QStringList {"[ne2000]"};
    QTest::newRow("Boxer") << facts("Boxer", 74, "74", "", "2015") << QStringList {};
    QTest::newRow("Staging 79") << conftest::staging079() << QStringList {};
    QTest::newRow("Staging 80") << conftest::staging080() << QStringList {"[mouse]"};
    // A version text of 80 does not make a plain DOSBox a Staging, so there is no [mouse].
    QTest::newRow("DOSBox with version text 80")
        << facts("DOSBox", 74, "80", "MB6", "2023") << QStringList {};
}

void TestConfWriter::sectionsByEmulator()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QStringList, extra);

    GameSlot slot = conftest::standardSlot(emulator);
    // Glide and the network card are switched on, so a section that is missing is missing because
    // of the emulator and not because of the game.
    slot.GlideEnabled = true;
    slot.NicEnable = true;
    const QString text = buildConfText(slot, emulator, conftest::environment()).text;
    const QStringList every
        = {"[sdl]", "[dosbox]",  "[render]",   "[cpu]",    "[mixer]", "[midi]", "[sblaster]",
           "[gus]", "[speaker]", "[joystick]", "[serial]", "[dos]",   "[ipx]",  "[autoexec]"};
    QStringList expected;
    // The complete order of the file, with the optional sections in their places. Filtering it by
    // `every` and `extra` gives the expected list, so a new section has to be added here as well
    // as to its rows.
    const QStringList order
        = {"[sdl]",   "[dosbox]",   "[render]", "[cpu]",     "[mouse]",    "[mixer]",
           "[midi]",  "[sblaster]", "[gus]",    "[speaker]", "[joystick]", "[serial]",
           "[glide]", "[voodoo]",   "[dos]",    "[ipx]",     "[ne2000]",   "[autoexec]"};
    for (const QString &header : order) {
        if (every.contains(header) || extra.contains(header))
            expected << header;
    }
    // The lists are compared whole: a missing header, one too many, a repeat and a wrong order all
    // fail.
    QCOMPARE(headers(text), expected);
}

// ---------------------------------------------------------------------------------------------
// Repairs

void TestConfWriter::repairsStayWithTheGame_data()
{
    // Two changes for each row: what the game holds before, and how the stored game differs from
    // that afterwards. An empty second function means that nothing may be repaired.
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<SlotChange>("change");
    QTest::addColumn<SlotChange>("expectStored");

    const EmulatorFacts any = facts("DOSBoxWrapper", 74, "74", "MB6", "2019");
    QTest::newRow("empty scaler") << any << SlotChange([](GameSlot &s) {
        s.Scalertype.clear();
    }) << SlotChange([](GameSlot &s) { s.Scalertype = QStringLiteral("normal2x"); });
    // The repair needs the mode "auto" and the real-mode switch; both are set so that the empty
    // value would be used.
    QTest::newRow("empty real-mode cycles") << any << SlotChange([](GameSlot &s) {
        s.CpuCyclType = QStringLiteral("auto");
        s.UseCyclRmDef = true;
        s.CpuCyclRmDef.clear();
    }) << SlotChange([](GameSlot &s) { s.CpuCyclRmDef = QStringLiteral("3000"); });
    QTest::newRow("mpu401 coreaudio")
        << any << SlotChange([](GameSlot &s) { s.MidiMpu401 = QStringLiteral("CoreAudio"); })
        << SlotChange([](GameSlot &s) { s.MidiMpu401 = QStringLiteral("none"); });
    QTest::newRow("empty midi device")
        << any << SlotChange([](GameSlot &s) { s.MidiDevice.clear(); })
        << SlotChange([](GameSlot &s) { s.MidiDevice = QStringLiteral("none"); });
    // "uart" is a word for the MPU-401 mode and no configuration, so the field is emptied.
    QTest::newRow("midi device word as configuration")
        << any << SlotChange([](GameSlot &s) { s.MidiConfig = QStringLiteral("uart"); })
        << SlotChange([](GameSlot &s) { s.MidiConfig.clear(); });
    // Staging 0.80 gets no gusrate line at all, yet the stored rate is put right: this repair
    // concerns the game and not the written key.
    QTest::newRow("gus rate 41000")
        << conftest::staging080() << SlotChange([](GameSlot &s) { s.gusrate = 41000; })
        << SlotChange([](GameSlot &s) { s.gusrate = 44100; });
    QTest::newRow("gus base 0") << any << SlotChange([](GameSlot &s) {
        s.gusbase = QStringLiteral("0");
    }) << SlotChange([](GameSlot &s) { s.gusbase = QStringLiteral("240"); });
    QTest::newRow("memsize 0") << any << SlotChange([](GameSlot &s) { s.Memsize = 0; })
                               << SlotChange([](GameSlot &s) { s.Memsize = 16; });
    QTest::newRow("captures double slashes")
        << any << SlotChange([](GameSlot &s) { s.capturesfldr = QStringLiteral("~//caps//x"); })
        << SlotChange([](GameSlot &s) { s.capturesfldr = QStringLiteral("~/caps/x"); });
    QTest::newRow("mapper double slashes")
        << any << SlotChange([](GameSlot &s) { s.PathToMapper = QStringLiteral("~//Mapper"); })
        << SlotChange([](GameSlot &s) { s.PathToMapper = QStringLiteral("~/Mapper"); });
    QTest::newRow("home path appended to a folder") << any << SlotChange([](GameSlot &s) {
        // What stands before the "~" is dropped, so a path with another home folder in front of it
        // points to the user's own again. Both folders of the game are treated alike.
        s.PathToMapper = QStringLiteral("/Users/ann/~/Mapper");
        s.PathToGameFldr = QStringLiteral("/Users/ann/~/Games/Keen");
    }) << SlotChange([](GameSlot &s) {
        s.PathToMapper = QStringLiteral("~/Mapper");
        s.PathToGameFldr = QStringLiteral("~/Games/Keen");
    });
    QTest::newRow("unknown serial mode") << any << SlotChange([](GameSlot &s) {
        // The mode must match exactly: a blank before "dummy" makes it unknown, and an unknown
        // mode is stored as "disabled".
        s.Netserial[1] = QStringLiteral("com1");
        s.Netserial[2] = QStringLiteral(" dummy");
    }) << SlotChange([](GameSlot &s) {
        s.Netserial[1] = QStringLiteral("disabled");
        s.Netserial[2] = QStringLiteral("disabled");
    });
    QTest::newRow("empty ems word")
        << facts("DOSBoxWrapper", 84, "84", "MB6", "2019")
        << SlotChange([](GameSlot &s) { s.MemEmsStr.clear(); })
        << SlotChange([](GameSlot &s) { s.MemEmsStr = QStringLiteral("emsboard"); });
    // Written differently, stored as chosen.
    QTest::newRow("serial mode empty, directserial without device, mouse")
        << conftest::staging080() << SlotChange([](GameSlot &s) {
               // These three are written as something else for this emulator, but the user's
               // choice stays in the game, because another emulator may take it.
               s.Netserial[1].clear();
               s.Netserial[2] = QStringLiteral("directserial");
               s.Netserial[3] = QStringLiteral("serialmouse");
           })
        << SlotChange([](GameSlot &) {});
    // At 74 the word is not used, so an empty one is no fault; the row before shows it being
    // filled for 84.
    QTest::newRow("ems word under 74 stays empty")
        << any << SlotChange([](GameSlot &s) { s.MemEmsStr.clear(); })
        << SlotChange([](GameSlot &) {});
}

void TestConfWriter::repairsStayWithTheGame()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(SlotChange, change);
    QFETCH(SlotChange, expectStored);

    GameSlot slot = conftest::standardSlot(emulator);
    // The scaler gets a valid value first, so the rows that are not about it do not see its
    // repair. The row's change comes after and may empty it again.
    slot.Scalertype = QStringLiteral("normal2x");
    change(slot);
    // The expected slot starts as a copy of the changed one, so a row needs to list only what the
    // writer repairs.
    GameSlot expected = slot;
    expectStored(expected);
    const ConfText conf = buildConfText(slot, emulator, conftest::environment());
    QCOMPARE(conf.stored.Scalertype, expected.Scalertype);
    QCOMPARE(conf.stored.CpuCyclRmDef, expected.CpuCyclRmDef);
    QCOMPARE(conf.stored.MidiMpu401, expected.MidiMpu401);
    QCOMPARE(conf.stored.MidiDevice, expected.MidiDevice);
    QCOMPARE(conf.stored.MidiConfig, expected.MidiConfig);
    QCOMPARE(conf.stored.gusrate, expected.gusrate);
    QCOMPARE(conf.stored.gusbase, expected.gusbase);
    QCOMPARE(conf.stored.Memsize, expected.Memsize);
    QCOMPARE(conf.stored.capturesfldr, expected.capturesfldr);
    QCOMPARE(conf.stored.PathToMapper, expected.PathToMapper);
    QCOMPARE(conf.stored.PathToGameFldr, expected.PathToGameFldr);
    QCOMPARE(conf.stored.Netserial, expected.Netserial);
    QCOMPARE(conf.stored.MemEmsStr, expected.MemEmsStr);
    // The single comparisons above name the field when one differs. This one covers the rest of
    // the slot, so a repair that touches something it should not is noticed too.
    QVERIFY(conf.stored == expected);
}

// What only this emulator needs is written, never stored: switching back loses nothing.
void TestConfWriter::adaptationsLeaveStoredValues()
{
    // Both values have to be written differently for 72: "ega" becomes "vga" and 64 becomes 63.
    // The stored game must keep the original ones.
    GameSlot slot = conftest::standardSlot(facts("DOSBoxWrapper", 72, "72", "MB5", "2010"));
    slot.machinetype = QStringLiteral("ega");
    slot.Memsize = 64;
    ConfText conf = buildConfText(slot, facts("DOSBoxWrapper", 72, "72", "MB5", "2010"),
                                  conftest::environment());
    QCOMPARE(valueOf(conf.text, QStringLiteral("dosbox"), QStringLiteral("machine")),
             QStringLiteral("vga"));
    QCOMPARE(valueOf(conf.text, QStringLiteral("dosbox"), QStringLiteral("memsize")),
             QStringLiteral("63"));
    QCOMPARE(conf.stored.machinetype, QStringLiteral("ega"));
    QCOMPARE(conf.stored.Memsize, qint64(64));

    // The same slot goes to an older release, so the second result also shows that the first call
    // left nothing behind in it.
    slot.machinetype = QStringLiteral("pcjr_composite");
    conf = buildConfText(slot, facts("DOSBoxWrapper", 71, "71", "MB5", "2010"),
                         conftest::environment());
    QCOMPARE(valueOf(conf.text, QStringLiteral("dosbox"), QStringLiteral("machine")),
             QStringLiteral("pcjr"));
    QCOMPARE(conf.stored.machinetype, QStringLiteral("pcjr_composite"));
}

// What the panels show is what the file gets: every adaptation of the game runs before the
// sections, the stored game keeps what was chosen.
void TestConfWriter::wholeChainAdaptsWhatIsWritten_data()
{
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<SlotChange>("change");
    QTest::addColumn<QString>("written");

    const EmulatorFacts wrapper = facts("DOSBoxWrapper", 74, "74", "MB6", "2019");
    const EmulatorFacts staging = facts("Staging", 80, "80.0", "Staging", "2024");
    QTest::newRow("PC-98 machine")
        << wrapper << "dosbox"
        << "machine" << SlotChange([](GameSlot &s) { s.machinetype = QStringLiteral("pc9801"); })
        << "svga_s3";
    QTest::newRow("wheel joystick")
        << wrapper << "joystick"
        << "joysticktype"
        << SlotChange([](GameSlot &s) { s.Joysticktype = QStringLiteral("wheel"); }) << "auto";
    // Too large a sensitivity is held to 1000, not set back to the usual 100.
    QTest::newRow("mouse too fast")
        << wrapper << "sdl"
        << "sensitivity" << SlotChange([](GameSlot &s) { s.MouseSensH = 5000; }) << "1000";
    // The speaker model is a word this build does not know, so the plain switch "true" is written.
    QTest::newRow("speaker model, plain emulator")
        << wrapper << "speaker"
        << "pcspeaker"
        << SlotChange([](GameSlot &s) { s.PCSpeakerStr = QStringLiteral("impulse"); }) << "true";
    // The same key in the other direction: the stored "false" becomes Staging's own word "off".
    QTest::newRow("speaker switch, Staging 2024")
        << staging << "speaker"
        << "pcspeaker" << SlotChange([](GameSlot &s) { s.PCSpeakerStr = QStringLiteral("false"); })
        << "off";
    // 0.80 read from the version keeps the older shaders, in their folder, whatever the file date.
    QTest::newRow("old shader name, Staging 0.80 dated 2024")
        << staging << "render"
        << "glshader" << SlotChange([](GameSlot &s) { s.GLShader = QStringLiteral("tv2x"); })
        << "scaler/tv2x";
    // Unusual but possible sizes are left alone, here and in the prebuffer row; the rate 12345
    // further down is not possible and becomes 44100.
    QTest::newRow("block size 256")
        << wrapper << "mixer"
        << "blocksize" << SlotChange([](GameSlot &s) { s.MixerBuffersize = 256; }) << "256";
    QTest::newRow("prebuffer 7") << wrapper << "mixer"
                                 << "prebuffer"
                                 << SlotChange([](GameSlot &s) { s.MixerPrebuffer = 7; }) << "7";
    QTest::newRow("mixer rate 12345")
        << wrapper << "mixer"
        << "rate" << SlotChange([](GameSlot &s) { s.MixerRate = 12345; }) << "44100";
    QTest::newRow("Game Blaster before 0.74")
        << facts("DOSBoxWrapper", 73, "73", "MB5", "2009") << "sblaster"
        << "sbtype" << SlotChange([](GameSlot &s) { s.SndCard = QStringLiteral("gb"); }) << "sb16";
    // The writer gives 73 the newer word already, as it does 74.
    QTest::newRow("vga under 0.73")
        << facts("DOSBoxWrapper", 73, "73", "MB5", "2009") << "dosbox"
        << "machine" << SlotChange([](GameSlot &s) { s.machinetype = QStringLiteral("vga"); })
        << "vgaonly";
    // An SDL 2 build takes "texture"; "overlay" in the row after is replaced with "opengl", not
    // with the "surface" of an SDL 1 build.
    QTest::newRow("texture output, SDL 2 build")
        << facts("DOSBox", 75, "75", "sdl2", "2020") << "sdl"
        << "output" << SlotChange([](GameSlot &s) { s.SdlOutput = QStringLiteral("texture"); })
        << "texture";
    QTest::newRow("overlay output, SDL 2 build")
        << facts("DOSBox", 75, "75", "sdl2", "2020") << "sdl"
        << "output" << SlotChange([](GameSlot &s) { s.SdlOutput = QStringLiteral("overlay"); })
        << "opengl";
}

void TestConfWriter::wholeChainAdaptsWhatIsWritten()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(SlotChange, change);
    QFETCH(QString, written);

    GameSlot slot = conftest::standardSlot(emulator);
    change(slot);
    // The copy is compared afterwards with the slot that was passed in: the builder must not
    // change its argument, and returns its repairs in conf.stored.
    const GameSlot chosen = slot;
    const ConfText conf = buildConfText(slot, emulator, conftest::environment());
    QCOMPARE(valueOf(conf.text, section, key), written);
    QVERIFY(slot == chosen);
    // Only the writer's own lasting repairs reach the stored game, and none of them is on these
    // values.
    GameSlot repaired = chosen;
    // The fields that the writer may repair for good are taken over from the result, so the
    // comparison at the end is about the others: an adaptation to this emulator must not have
    // reached them.
    repaired.Scalertype = conf.stored.Scalertype;
    repaired.MidiMpu401 = conf.stored.MidiMpu401;
    repaired.MidiDevice = conf.stored.MidiDevice;
    repaired.Memsize = conf.stored.Memsize;
    repaired.PathToMapper = conf.stored.PathToMapper;
    repaired.capturesfldr = conf.stored.capturesfldr;
    repaired.Netserial = conf.stored.Netserial;
    repaired.MemEmsStr = conf.stored.MemEmsStr;
    repaired.CpuCyclRmDef = conf.stored.CpuCyclRmDef;
    QVERIFY(conf.stored == repaired);
}

// The last word on each key line: the dialect of the checked release.
void TestConfWriter::dialectCheck_data()
{
    // These rows call core::fitConfValue directly, without a game. For a key that is not written
    // the last column has no meaning and stays empty.
    QTest::addColumn<EmulatorFacts>("emulator");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("expected");

    const EmulatorFacts release = conftest::dosbox074();
    QTest::newRow("output overlay") << release << "sdl"
                                    << "output"
                                    << "overlay" << true << "surface";
    // The value is known in another case and is left as it came; it is not rewritten in small
    // letters.
    QTest::newRow("output OpenGL") << release << "sdl"
                                   << "output"
                                   << "OpenGL" << true << "OpenGL";
    QTest::newRow("output texture") << release << "sdl"
                                    << "output"
                                    << "texture" << true << "surface";
    QTest::newRow("priority pair") << release << "sdl"
                                   << "priority"
                                   << "higher,pause" << true << "higher,pause";
    // The pair is judged in halves: the unknown "realtime" is replaced with "higher", and "normal"
    // stays.
    QTest::newRow("priority unknown") << release << "sdl"
                                      << "priority"
                                      << "realtime,normal" << true << "higher,normal";
    // The blank is Staging's way of joining the pair; the checked release wants the comma.
    QTest::newRow("priority with a space") << release << "sdl"
                                           << "priority"
                                           << "higher normal" << true << "higher,normal";
    QTest::newRow("vsync unknown key") << release << "sdl"
                                       << "vsync"
                                       << "True" << false << "";
    QTest::newRow("machine amstrad") << release << "dosbox"
                                     << "machine"
                                     << "amstrad" << true << "svga_s3";
    // The writer turns "vga" into "vgaonly" before a line comes this far. Taken alone the word is
    // unknown to 0.74 and gets the default machine.
    QTest::newRow("machine vga") << release << "dosbox"
                                 << "machine"
                                 << "vga" << true << "svga_s3";
    QTest::newRow("memsize 0") << release << "dosbox"
                               << "memsize"
                               << "0" << true << "16";
    QTest::newRow("memsize 63") << release << "dosbox"
                                << "memsize"
                                << "63" << true << "63";
    QTest::newRow("vmemsize unknown key") << release << "dosbox"
                                          << "vmemsize"
                                          << "2" << false << "";
    QTest::newRow("weitek unknown key") << release << "dosbox"
                                        << "weitek"
                                        << "false" << false << "";
    QTest::newRow("scaler forced kept") << release << "render"
                                        << "scaler"
                                        << "hq3x forced" << true << "hq3x forced";
    // Only the name is replaced; the word "forced" after it is kept.
    QTest::newRow("scaler unknown forced") << release << "render"
                                           << "scaler"
                                           << "hardware3x forced" << true << "normal2x forced";
    QTest::newRow("glshader unknown key") << release << "render"
                                          << "glshader"
                                          << "crt" << false << "";
    QTest::newRow("cputype 486") << release << "cpu"
                                 << "cputype"
                                 << "486" << true << "auto";
    QTest::newRow("core full") << release << "cpu"
                               << "core"
                               << "full" << true << "auto";
    QTest::newRow("cycles any") << release << "cpu"
                                << "cycles"
                                << "auto 3000 90% limit 20000" << true
                                << "auto 3000 90% limit 20000";
    // The key is found in the spelling "Nosound" as well, so a line is not lost because of its
    // capital.
    QTest::newRow("nosound as written") << release << "mixer"
                                        << "Nosound"
                                        << "false" << true << "false";
    QTest::newRow("rate 12345") << release << "mixer"
                                << "rate"
                                << "12345" << true << "44100";
    QTest::newRow("blocksize 3072") << release << "mixer"
                                    << "blocksize"
                                    << "3072" << true << "1024";
    QTest::newRow("mididevice coremidi") << release << "midi"
                                         << "mididevice"
                                         << "coremidi" << true << "default";
    // The value is looked up whole, so a known device with a word after it counts as unknown and
    // becomes "default".
    QTest::newRow("mididevice delaysysex") << release << "midi"
                                           << "mididevice"
                                           << "alsa delaysysex" << true << "default";
    QTest::newRow("device unknown key") << release << "midi"
                                        << "device"
                                        << "alsa" << false << "";
    QTest::newRow("sbtype sb16vibra") << release << "sblaster"
                                      << "sbtype"
                                      << "sb16vibra" << true << "sb16";
    QTest::newRow("oplmode opl3gold") << release << "sblaster"
                                      << "oplmode"
                                      << "opl3gold" << true << "auto";
    QTest::newRow("oplemu nuked") << release << "sblaster"
                                  << "oplemu"
                                  << "nuked" << true << "default";
    QTest::newRow("irq 4") << release << "sblaster"
                           << "irq"
                           << "4" << true << "7";
    QTest::newRow("gusbase 0") << release << "gus"
                               << "gusbase"
                               << "0" << true << "240";
    QTest::newRow("gusrate 41000") << release << "gus"
                                   << "gusrate"
                                   << "41000" << true << "44100";
    QTest::newRow("pcspeaker discrete") << release << "speaker"
                                        << "pcspeaker"
                                        << "discrete" << true << "true";
    QTest::newRow("circularinput unknown key") << release << "joystick"
                                               << "circularinput"
                                               << "true" << false << "";
    QTest::newRow("serial mouse") << release << "serial"
                                  << "serial1"
                                  << "serialmouse" << true << "disabled";
    // For a serial port the mode is what is judged; the options after it go through unchanged.
    QTest::newRow("serial with parameters")
        << release << "serial"
        << "serial2"
        << "nullmodem port:23 telnet:1" << true << "nullmodem port:23 telnet:1";
    QTest::newRow("ems word") << release << "dos"
                              << "ems"
                              << "emsboard" << true << "true";
    QTest::newRow("ipx False") << release << "ipx"
                               << "ipx"
                               << "False" << true << "False";
    // A section the release does not have makes each of its keys unknown, whatever the name.
    QTest::newRow("ne2000 unknown section") << release << "ne2000"
                                            << "ne2000"
                                            << "false" << false << "";
    // The check applies to the checked release alone. A build of another kind keeps keys and
    // values that 0.74 would refuse, as this row and the next show.
    QTest::newRow("SVN build not held to the release")
        << facts("DOSBox", 74, "74", "SVN", "2021") << "render"
        << "glshader"
        << "crt" << true << "crt";
    QTest::newRow("DOSBox-X not held to the release")
        << facts("DbxExec", 74, "74", "DBox-X", "2022") << "cpu"
        << "cputype"
        << "ppro_slow" << true << "ppro_slow";
}

void TestConfWriter::dialectCheck()
{
    QFETCH(EmulatorFacts, emulator);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, written);
    QFETCH(QString, expected);

    // The function works on the value in place and returns whether the line is to be written at
    // all.
    QCOMPARE(core::fitConfValue(emulator, section, key, value), written);
    if (written)
        QCOMPARE(value, expected);
}

// ---------------------------------------------------------------------------------------------
// Line format and header

void TestConfWriter::lineFormat()
{
    // Five emulators with different optional sections, so that the rule about the empty lines is
    // tested where [mouse], [glide], [voodoo] and [ne2000] may come in.
    for (const EmulatorFacts &emulator :
         {conftest::dosbox074(), conftest::staging080(),
          facts("DbxExec", 74, "74", "DBox-X", "2023"), facts("DOSBox", 74, "74", "Glide", "2012"),
          facts("Vadi", 74, "74", "SVN", "2014")}) {
        const QString text
            = buildConfText(conftest::standardSlot(emulator), emulator, conftest::environment())
                  .text;
        QVERIFY(!text.contains(QLatin1Char('\r')));
        // Three line breaks in a row would be two empty lines, as an optional section that is left
        // out might leave behind.
        QVERIFY(!text.contains(QStringLiteral("\n\n\n")));
        // Without run flags there is nothing to mount or start, so the last section is there but
        // has no lines.
        QVERIFY(text.endsWith(QStringLiteral("\n[autoexec]\n")));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("#Morvalinth (")));
        QCOMPARE(lines.at(1), QStringLiteral("[sdl]"));
        // Every header after the first has exactly one empty line before it.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            // The loop begins at 2, since it looks two lines back, and because [sdl] at index 1
            // follows the title directly, without an empty line.
            if (lines.at(i).startsWith(QLatin1Char('['))) {
                QVERIFY2(lines.at(i - 1).isEmpty(), qPrintable(lines.at(i)));
                QVERIFY2(!lines.at(i - 2).isEmpty(), qPrintable(lines.at(i)));
            }
        }
        // Each section once, in the order of the file.
        const QStringList order
            = {"[sdl]",   "[dosbox]",   "[render]", "[cpu]",     "[mouse]",    "[mixer]",
               "[midi]",  "[sblaster]", "[gus]",    "[speaker]", "[joystick]", "[serial]",
               "[glide]", "[voodoo]",   "[dos]",    "[ipx]",     "[ne2000]",   "[autoexec]"};
        // The position must rise from header to header. That covers three things: a wrong order, a
        // repeated header, which has the same position again, and an unknown one, whose -1 is not
        // greater than the starting -1.
        qsizetype last = -1;
        for (const QString &header : headers(text)) {
            const qsizetype at = order.indexOf(header);
            QVERIFY2(at > last, qPrintable(header));
            last = at;
        }
    }
}

void TestConfWriter::singleLineValues()
{
    GameSlot slot = conftest::standardSlot(conftest::dosbox074());
    // Line breaks in a stored text would begin new lines in the file, here even a second
    // [autoexec]. Each of them becomes a blank.
    slot.GameTitle = QStringLiteral("Two\nLines\r[autoexec]");
    slot.Fensterresolution = QStringLiteral("800x600\nfullscreen=true");
    // Window kind 2 writes the stored size, so the value with the line break in it really comes
    // into the file.
    slot.KindOfDisplay = {0, 2};
    slot.Netserial[1] = QStringLiteral("nullmodem");
    slot.NetUseServer[1] = true;
    // The server name is treated more strictly than the other values: one with a break inside is
    // left out as a whole, and the line is a bare "nullmodem".
    slot.NetServer[1] = QStringLiteral("host\n[dos]\nxms=false");
    // Two kinds of character: the tab becomes a blank and the control character at the end
    // disappears, which leaves "128:0 X".
    slot.MidiConfig = QStringLiteral("128:0\tX\x01");
    const QString text = buildConfText(slot, facts("DOSBoxWrapper", 74, "74", "MB6", "2019"),
                                       conftest::environment())
                             .text;
    // headers() looks at the beginning of lines, so the "[autoexec]" within the title is not
    // counted; a second one would mean that a value had broken out of its line.
    QCOMPARE(headers(text).count(QStringLiteral("[autoexec]")), 1);
    QCOMPARE(headers(text).count(QStringLiteral("[dos]")), 1);
    QVERIFY(text.startsWith(QStringLiteral("#Morvalinth (Game title): Two Lines [autoexec]\n")));
    QCOMPARE(valueOf(text, QStringLiteral("sdl"), QStringLiteral("windowresolution")),
             QStringLiteral("800x600 fullscreen=true"));
    QCOMPARE(valueOf(text, QStringLiteral("serial"), QStringLiteral("serial1")),
             QStringLiteral("nullmodem"));
    QCOMPARE(valueOf(text, QStringLiteral("midi"), QStringLiteral("midiconfig")),
             QStringLiteral("128:0 X"));
}

// DOSBox splits the serial line at blanks: a server name must reach it as one word or not at all.
void TestConfWriter::nullmodemServerNames_data()
{
    // The expected line has the port in each row, so it can be seen that a dropped server does not
    // take the other options with it.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("serial1");
    QTest::addColumn<bool>("problem");
    QTest::newRow("plain") << "10.0.0.2"
                           << "nullmodem server:10.0.0.2 port:23" << false;
    // Blanks at the ends can be taken off without changing the name, so this is no case for a
    // message.
    QTest::newRow("blanks around") << "  host.lan\t "
                                   << "nullmodem server:host.lan port:23" << false;
    QTest::newRow("blank inside") << "my host"
                                  << "nullmodem port:23" << true;
    // Written as it is, DOSBox would take the second word for an option of its own, beside the
    // port that is set.
    QTest::newRow("option inside") << "host port:99"
                                   << "nullmodem port:23" << true;
    QTest::newRow("tab inside") << "my\thost"
                                << "nullmodem port:23" << true;
    QTest::newRow("line break inside") << "host\nx"
                                       << "nullmodem port:23" << true;
}

void TestConfWriter::nullmodemServerNames()
{
    QFETCH(QString, server);
    QFETCH(QString, serial1);
    QFETCH(bool, problem);
    GameSlot slot = conftest::standardSlot(conftest::dosbox074());
    slot.Netserial[1] = QStringLiteral("nullmodem");
    slot.NetUseServer[1] = slot.NetUsePort[1] = true;
    slot.NetServer[1] = server;
    slot.NetPort[1] = 23;
    const ConfText conf = buildConfText(slot, conftest::dosbox074(), conftest::environment());
    QCOMPARE(valueOf(conf.text, QStringLiteral("serial"), QStringLiteral("serial1")), serial1);
    // Told as a change of the run, not as a line left out.
    const bool told = !conf.changes.filter(QStringLiteral("serial port 1")).isEmpty();
    QVERIFY(conf.problems.filter(QStringLiteral("serial port 1")).isEmpty());
    QCOMPARE(told, problem);
    // The stored name is the user's; only the written line leaves it out.
    QCOMPARE(conf.stored.NetServer[1], server);
}

// A zero-width character or soft hyphen pasted into the server name shows nothing, yet DOSBox
// looks the name up with its bytes: measured with 0.74-3, "127.0.0.1<U+200B>" and
// "local<U+00AD>host" connect nowhere while the plain names connect. The name is kept and told;
// a non-breaking space counts among the blanks, which leave the server out.
void TestConfWriter::nullmodemServerWithAHiddenCharacter_data()
{
    // `told` is the code of the character as the message names it; an empty one means that no
    // problem is reported.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("told"); // the character's name, or empty
    QTest::newRow("plain") << "localhost"
                           << "";
    QTest::newRow("zero-width space") << QStringLiteral(u"127.0.0.1\u200B") << "U+200B";
    QTest::newRow("soft hyphen") << QStringLiteral(u"local\u00ADhost") << "U+00AD";
    QTest::newRow("non-breaking space, a blank") << QStringLiteral(u"local\u00A0host") << "";
}

void TestConfWriter::nullmodemServerWithAHiddenCharacter()
{
    QFETCH(QString, server);
    QFETCH(QString, told);
    GameSlot slot = conftest::standardSlot(conftest::dosbox074());
    slot.Netserial[1] = QStringLiteral("nullmodem");
    slot.NetUseServer[1] = true;
    slot.NetServer[1] = server;
    const ConfText conf = buildConfText(slot, conftest::dosbox074(), conftest::environment());
    // The list is `problems` here, where the names with blanks are told in `changes`: the line is
    // written as set, but it will not work as the user expects.
    const QStringList problems = conf.problems.filter(QStringLiteral("serial port 1"));
    QCOMPARE(problems.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        QVERIFY2(problems.at(0).contains(told), qPrintable(problems.at(0)));
        // The name is written with the hidden character in it; the program points it out and does
        // not change it.
        QCOMPARE(valueOf(conf.text, QStringLiteral("serial"), QStringLiteral("serial1")),
                 QStringLiteral("nullmodem server:") + server);
    }
}

void TestConfWriter::headerLine()
{
    GameSlot slot = conftest::standardSlot(conftest::dosbox074());
    // With no title the label still ends in a colon and a blank, and the section follows at once.
    slot.GameTitle.clear();
    ConfEnvironment env = conftest::environment();
    QString text = buildConfText(slot, conftest::dosbox074(), env).text;
    QVERIFY(text.startsWith(QStringLiteral("#Morvalinth (Game title): \n[sdl]\n")));

    // The title may hold characters outside ASCII: it is the user's own text, unlike the program's
    // words in ownTextsArePlainAscii. The label comes from the environment and can be translated.
    slot.GameTitle = QStringLiteral("Überläufer");
    env.gameTitleLabel = QStringLiteral("Spieltitel");
    text = buildConfText(slot, conftest::dosbox074(), env).text;
    QVERIFY(text.startsWith(QStringLiteral("#Morvalinth (Spieltitel): Überläufer\n[sdl]\n")));
}

// ---------------------------------------------------------------------------------------------
// The file

namespace {

// App state for a game in slot 14 under Debian's DOSBox, with the configurations in `root`.
void setUpApp(const QString &root)
{
    // assign replaces all 16 slots, so it comes before the changes to slot 14. The title, the
    // short name and the empty scaler of that slot are what the tests then look for in the file
    // and in App.
    const GameSlot standard = conftest::standardSlot(conftest::dosbox074());
    App.Games.assign(16, standard);
    App.PathToConfigurations = QDir(root).filePath(QStringLiteral("Configurations"));
    mvtest::useDosbox074();
    App.Games[14].GameTitle = QStringLiteral("Keen");
    App.Games[14].ProfilShortname = QStringLiteral("Keen");
    App.Games[14].Scalertype.clear();
    App.CurrentSelGame = 14;
}

} // namespace

void TestConfWriter::writesIntoProfileFolder()
{
    // The folder is deleted with the object at the end of the test, so the files need no cleaning
    // up.
    QTemporaryDir root;
    setUpApp(root.path());
    // Neither Configurations nor the profile folder exist yet.
    const ConfWriteResult result = writeConfiguration();
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    const QString path = root.filePath(QStringLiteral("Configurations/Keen/Keen.conf"));
    QCOMPARE(result.path, path);
    QCOMPARE(result.fileName, QStringLiteral("Keen.conf"));
    // The fallback is offered only after a failure in which another file could still help; here
    // there is none.
    QVERIFY(!result.fallbackHelps);
    const QString text = fileText(path);
    QVERIFY(text.startsWith(QStringLiteral("#Morvalinth (Game title): Keen\n[sdl]\n")));
    QVERIFY(text.endsWith(QStringLiteral("[autoexec]\n")));
    // The repair of the empty scaler stays with the game.
    QCOMPARE(App.Games[14].Scalertype, QStringLiteral("normal2x"));
    // The write also puts the mapper's file name for this emulator into App.
    QCOMPARE(App.MapperfileNameStr, QStringLiteral("mapper-0.74.map"));

    // A second write replaces the file whole.
    App.Games[14].GameTitle = QStringLiteral("Keen 4");
    // The new text must begin the file: it is written from the start and not added to the old one.
    QVERIFY(writeConfiguration().ok());
    QVERIFY(fileText(path).startsWith(QStringLiteral("#Morvalinth (Game title): Keen 4\n")));
}

void TestConfWriter::standardProfileIsDOSGame1()
{
    QTemporaryDir root;
    setUpApp(root.path());
    // Slot 0 is the standard profile. Whatever its title, it is written under the fixed name
    // DOSGame1, which also becomes its short name and the folder of its captures.
    App.CurrentSelGame = 0;
    App.Games[0].GameTitle = QStringLiteral("Standard");
    App.Games[0].ProfilShortname.clear();
    const ConfWriteResult result = writeConfiguration();
    QVERIFY(result.ok());
    const QString path = root.filePath(QStringLiteral("Configurations/DOSGame1/DOSGame1.conf"));
    QCOMPARE(result.fileName, QStringLiteral("DOSGame1.conf"));
    QVERIFY(fileText(path).startsWith(QStringLiteral("#Morvalinth (Game title): DOSGame1\n")));
    QCOMPARE(App.Games[0].ProfilShortname, QStringLiteral("DOSGame1"));
    QVERIFY(App.Games[0].capturesfldr.endsWith(QStringLiteral("/Configurations/DOSGame1/")));
}

void TestConfWriter::fallbackAfterFailedWrite()
{
    QTemporaryDir root;
    setUpApp(root.path());
    App.Games[0].GameTitle = QStringLiteral("Standard");
    // The arguments name the slot, the flags and the file. CurrentSelGame is still 14 here, so the
    // title in the file shows that the slot given is the one used.
    const ConfWriteResult result
        = writeConfiguration(0, ConfRunFlags::fromApp(), ConfFile::Fallback);
    QVERIFY(result.ok());
    QCOMPARE(result.fileName, QStringLiteral("Morvalinth.conf"));
    const QString path = root.filePath(QStringLiteral("Configurations/Morvalinth.conf"));
    QCOMPARE(result.path, path);
    // No slot-0 step on the fallback: the title stays as stored.
    QVERIFY(fileText(path).startsWith(QStringLiteral("#Morvalinth (Game title): Standard\n")));
    QVERIFY(!result.fallbackHelps);
}

void TestConfWriter::failedWriteIsReportedOnce()
{
    QTemporaryDir root;
    setUpApp(root.path());
    // A file where the profile folder should be: the profile write fails, the fallback works.
    QDir().mkpath(root.filePath(QStringLiteral("Configurations")));
    // A plain file with the folder's name makes it impossible to create the folder, on any system
    // and for any user.
    QFile blocker(root.filePath(QStringLiteral("Configurations/Keen")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    mvtest::RecordingSink sink;
    // A single write only reports its failure in the result, with the path it tried and the hint
    // that the fallback may help. It shows no message.
    ConfWriteResult result = writeConfiguration();
    QCOMPARE(result.status, ConfWriteStatus::Failed);
    QVERIFY(result.fallbackHelps);
    QCOMPARE(result.path, root.filePath(QStringLiteral("Configurations/Keen/Keen.conf")));

    // writeConfForRun makes the second attempt itself and puts the name of the file that worked
    // into App, from where the run takes it. As the run can go on, the sink stays empty.
    result = writeConfForRun();
    QVERIFY(result.ok());
    QCOMPARE(result.fileName, QStringLiteral("Morvalinth.conf"));
    QCOMPARE(App.Configfilename, QStringLiteral("Morvalinth.conf"));
    QVERIFY(sink.messages.isEmpty());

    // Nothing can be written at all: the user is told, and the run must not start.
    QFile::remove(root.filePath(QStringLiteral("Configurations/Morvalinth.conf")));
    // A folder with something in it takes the place of the fallback file, so that one cannot be
    // written either. Both attempts fail, and the user gets one message and not two.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Configurations/Morvalinth.conf/x"))));
    result = writeConfForRun();
    QVERIFY(!result.ok());
    QVERIFY(!result.fallbackHelps);
    QCOMPARE(sink.messages.size(), 1);
}

void TestConfWriter::unusableShortnameGoesToFallback()
{
    QTemporaryDir root;
    setUpApp(root.path());
    // A short name that leads to other folders is not used for a path at all: the write fails,
    // nothing appears beside Configurations, and the run takes the fallback file.
    App.Games[14].ProfilShortname = QStringLiteral("../../escape");
    ConfWriteResult result = writeConfiguration();
    QCOMPARE(result.status, ConfWriteStatus::Failed);
    QVERIFY(result.fallbackHelps);
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("escape.conf"))));
    result = writeConfForRun();
    QVERIFY(result.ok());
    QCOMPARE(result.fileName, QStringLiteral("Morvalinth.conf"));
}

void TestConfWriter::vadiWithoutFolderWritesNothing()
{
    QTemporaryDir root;
    setUpApp(root.path());
    // Vadi reads its configuration from a fixed place in the home folder. setUpApp has set plain
    // DOSBox before, so the variant is changed after it.
    App.CurrentDOSbName = core::EmulatorVariant::Vadi;
    // rmpath removes a folder only when it is empty, so this makes sure of the starting state
    // without deleting files.
    QDir(QDir::homePath()).rmpath(QStringLiteral(".dosbox"));
    const ConfWriteResult result = writeConfiguration();
    // A missing folder is a status of its own and no failed write: the name of the file is known,
    // but there is no path, and a fallback would not be read.
    QCOMPARE(result.status, ConfWriteStatus::NoFileChosen);
    QCOMPARE(result.fileName, QStringLiteral("dosbox-SVN-Vadi.conf"));
    QVERIFY(result.path.isEmpty());
    QVERIFY(!result.fallbackHelps);

    // With the folder there the same call succeeds, which shows that the folder was all that was
    // missing.
    QVERIFY(QDir(QDir::homePath()).mkpath(QStringLiteral(".dosbox")));
    QVERIFY(writeConfiguration().ok());
    QVERIFY(QFileInfo::exists(QDir::homePath() + QStringLiteral("/.dosbox/dosbox-SVN-Vadi.conf")));
    QDir(QDir::homePath() + QStringLiteral("/.dosbox")).removeRecursively();
}

namespace {

// The text does not begin with the program's own title line, and by that it is known as the
// user's.
const char *const kUsersVadiText = "[sdl]\nfullscreen=true\n";

// A Vadi job of slot 0 with the user's own file in place; returns that file's path.
QString setUpVadiWithUsersFile(const QString &root)
{
    // setUpApp sets plain DOSBox and slot 14, so it has to come before the two lines that change
    // both.
    setUpApp(root);
    App.CurrentDOSbName = core::EmulatorVariant::Vadi;
    App.CurrentSelGame = 0;
    const QString folder = QDir::homePath() + QStringLiteral("/.dosbox");
    QDir().mkpath(folder);
    const QString own = folder + QStringLiteral("/dosbox-SVN-Vadi.conf");
    QFile file(own);
    // QVERIFY returns without a value and cannot be used in a function that returns the path. The
    // first caller checks the content of the file instead.
    if (file.open(QIODevice::WriteOnly))
        file.write(kUsersVadiText);
    return own;
}

} // namespace

void TestConfWriter::vadiKeepsTheUsersOwnFile()
{
    QTemporaryDir root;
    const QString own = setUpVadiWithUsersFile(root.path());
    const QString folder = QFileInfo(own).absolutePath();
    const QString copy = folder + QStringLiteral("/dosbox-SVN-Vadi Copy.conf");
    QCOMPARE(fileText(own), QLatin1String(kUsersVadiText));

    // The first write moves the user's text into the copy and then puts its own in place. The
    // second finds the program's title line and must leave the copy alone, or the user's text
    // would be lost.
    QVERIFY(writeConfiguration().ok());
    QCOMPARE(fileText(copy), QLatin1String(kUsersVadiText));
    QVERIFY(fileText(own).startsWith(QStringLiteral("#Morvalinth (")));
    // The file written by the program is no user's file: the copy stays the user's.
    QVERIFY(writeConfiguration().ok());
    QCOMPARE(fileText(copy), QLatin1String(kUsersVadiText));
    QDir(folder).removeRecursively();
}

void TestConfWriter::vadiFileWithoutCopyIsNotReplaced()
{
    QTemporaryDir root;
    const QString own = setUpVadiWithUsersFile(root.path());
    const QString folder = QFileInfo(own).absolutePath();
    // A folder where the copy should go: the copy cannot be written.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/dosbox-SVN-Vadi Copy.conf/x")));

    mvtest::RecordingSink sink;
    // With no copy possible the write is given up before the user's file is touched, so its text
    // is still the old one afterwards.
    const ConfWriteResult result = writeConfForRun();
    QCOMPARE(result.status, ConfWriteStatus::Failed);
    QCOMPARE(fileText(own), QLatin1String(kUsersVadiText));
    // No fallback file: the Vadi build would not read it.
    QVERIFY(!result.fallbackHelps);
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("Configurations/Morvalinth.conf"))));
    QVERIFY(!sink.messages.isEmpty());
    // The folder is in the home folder and not in the temporary one, so it has to be removed by
    // hand; otherwise the next test would find it.
    QDir(folder).removeRecursively();
}

void TestConfWriter::standardProfileTakesTheEmulatorsMapperName_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("DOSBox 0.74") << "DOSBox"
                                 << "MB6"
                                 << "74"
                                 << "mapper-0.74.map";
    QTest::newRow("DOSBox 0.73") << "DOSBox"
                                 << "MB5"
                                 << "73"
                                 << "mapper.txt";
    QTest::newRow("SVN build") << "DOSBox"
                               << "SVN"
                               << "74"
                               << "mapper-SVN.map";
}

void TestConfWriter::standardProfileTakesTheEmulatorsMapperName()
{
    QFETCH(QString, variant);
    QFETCH(QString, tag);
    QFETCH(QString, version);
    QFETCH(QString, name);
    QTemporaryDir root;
    setUpApp(root.path());
    // App holds the parsed variant and tag, so the texts of the table go through the same
    // functions that read them elsewhere. The version is a pair: "0.73" as shown and "73" for
    // comparing.
    App.CurrentDOSbName = core::parseVariant(variant);
    App.DosbMbStr = core::parseBuildTag(tag);
    App.dosboxversion = {QStringLiteral("0.") + version, version};
    // App begins with the name for 0.74, so in the rows for 0.73 and SVN a name left over from
    // another emulator would be noticed.
    App.MapperfileNameStr = QStringLiteral("mapper-0.74.map");
    App.CurrentSelGame = 0;
    const ConfWriteResult result = writeConfiguration();
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    QCOMPARE(App.MapperfileNameStr, name);
    // The name has to be right in both places: in App and at the end of the mapperfile line in the
    // file.
    QVERIFY(valueOf(fileText(result.path), QStringLiteral("sdl"), QStringLiteral("mapperfile"))
                .endsWith(name));
}

void TestConfWriter::languageFileFollowsTheSwitch_data()
{
    // $HOME in the expected line stands for the home folder, which is known only when the test
    // runs. An unset text in `line` means no language line, commented or not.
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("line"); // null: no language line at all
    QTest::addColumn<QString>("storedAfter");

    // The path is cleaned when it is used: the double slash goes from the written line and from
    // the stored path alike. In the row with the switch off the stored path is left as it was.
    QTest::newRow("switched on") << true << "~/lang//german.lng"
                                 << "language=$HOME/lang/german.lng"
                                 << "~/lang/german.lng";
    // The switch of the preferences holds even though a file is chosen.
    QTest::newRow("switched off") << false << "~/lang//german.lng" << QString()
                                  << "~/lang//german.lng";
    QTest::newRow("switched on, no file chosen") << true << "" << QString() << "";
    // The missing file leaves the commented line, and the choice stays stored, so it works again
    // once the file is back.
    QTest::newRow("switched on, file missing") << true << "~/lang/french.lng"
                                               << "#language="
                                               << "~/lang/french.lng";
}

void TestConfWriter::languageFileFollowsTheSwitch()
{
    QFETCH(bool, use);
    QFETCH(QString, stored);
    QFETCH(QString, line);
    QFETCH(QString, storedAfter);
    QTemporaryDir root;
    setUpApp(root.path());
    const QString home = QDir::homePath();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/lang")));
    {
        // The file lives in a block of its own and is closed and complete before the configuration
        // is written.
        QFile file(home + QStringLiteral("/lang/german.lng"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("lang\n");
    }
    App.UseLanguageFile = use;
    App.PathToLang = stored;

    const ConfWriteResult result = writeConfiguration();
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    const QStringList lines = sectionLines(fileText(result.path), QStringLiteral("dosbox"));
    // A null text is different from an empty one here. Looking for "language=" anywhere in a line
    // rules out the commented form too.
    if (line.isNull()) {
        for (const QString &written : lines)
            QVERIFY2(!written.contains(QStringLiteral("language=")), qPrintable(written));
    } else {
        // replace changes a string in place and the fetched one is const, so it works on a copy.
        QVERIFY2(lines.contains(QString(line).replace(QStringLiteral("$HOME"), home)),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }
    QCOMPARE(App.PathToLang, storedAfter);
    QCOMPARE(App.UseLanguageFile, use);
    // A file chosen and gone is told, as the run gives DOSBox none.
    const bool missing = line == QLatin1String("#language=");
    // Only the row with the missing file expects the message. For the rows without a line the text
    // is null, which is not equal to "#language=", so `missing` is false there.
    QCOMPARE(result.problems.join(u'\n').contains(QLatin1String("is not there")), missing);
    QDir(home + QStringLiteral("/lang")).removeRecursively();
}

void TestConfWriter::gameBlasterNoticeComesWithTheWrite()
{
    QTemporaryDir root;
    setUpApp(root.path());
    App.Games[14].SndCard = QStringLiteral("gb");
    App.dosboxversion = {QStringLiteral("0.73"), QStringLiteral("73")};
    // The card is written as an SB16 for 0.73 and the game keeps "gb". The notice comes back in
    // the result, and showing it is left to the caller.
    ConfWriteResult result = writeConfiguration();
    QVERIFY(result.ok());
    QCOMPARE(result.notice,
             QStringLiteral("Game Blaster can only be emulated with DOSBox 0.74 and newer."));
    QCOMPARE(App.Games[14].SndCard, QStringLiteral("gb"));

    // With 0.74 the same game needs no adaptation, so the notice must be empty again and not left
    // over from the first write.
    App.dosboxversion = {QStringLiteral("0.74"), QStringLiteral("74")};
    result = writeConfiguration();
    QVERIFY(result.ok());
    QVERIFY(result.notice.isEmpty());
}

void TestConfWriter::gameBlasterNoticeIsShownForARun()
{
    QTemporaryDir root;
    setUpApp(root.path());
    App.Games[14].SndCard = QStringLiteral("gb");
    App.dosboxversion = {QStringLiteral("0.73"), QStringLiteral("73")};
    {
        // The sink lives for the first run alone. The second run gets a new one, so an empty list
        // there means that this run showed nothing.
        mvtest::RecordingSink sink;
        QVERIFY(writeConfForRun().ok());
        QCOMPARE(sink.messages,
                 QStringList {QStringLiteral(
                     "Game Blaster can only be emulated with DOSBox 0.74 and newer.")});
    }
    App.dosboxversion = {QStringLiteral("0.74"), QStringLiteral("74")};
    mvtest::RecordingSink sink;
    QVERIFY(writeConfForRun().ok());
    QVERIFY(sink.messages.isEmpty());
}

void TestConfWriter::slotOutsideTheGamesIsReported()
{
    QTemporaryDir root;
    setUpApp(root.path());
    mvtest::RecordingSink sink;
    // App has 16 slots, so 99 is no game. The write ends with its own status before a path is
    // worked out, and no fallback is tried, since there is no game whose settings could go into
    // it.
    App.CurrentSelGame = 99;
    const ConfWriteResult result = writeConfForRun();
    QCOMPARE(result.status, ConfWriteStatus::BadSlot);
    QVERIFY(!result.fallbackHelps);
    // One message, as for a failed write: writeConfForRun tells the user once and leaves the rest
    // to the status.
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.first().contains(QStringLiteral("OutOfBoundsException")));
}

// The class with Q_OBJECT is in a .cpp file, so the code that moc makes for it is included at the
// end, where the class is complete.
MV_TEST_MAIN(TestConfWriter)
#include "tst_confwriter.moc"
