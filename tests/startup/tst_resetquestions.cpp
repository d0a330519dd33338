// The wording of the shared confirmation sheet, question by question, and the answer it gives.

#include <QtTest>

#include "common/OneTranslation.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "startup/ResetQuestionTexts.h"

using startup::KeyMapperQuestion;
using startup::RateType;
using startup::ResetQuestion;
using startup::ResetQuestionInputs;
using startup::ResolutionKind;

// The data tables below store their values as QVariant and fetch them by type, so both types are
// registered with the meta-type system. The macro specialises a Qt template and has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ResetQuestion)
Q_DECLARE_METATYPE(ResetQuestionInputs)

namespace {

// Expected text of the rows whose question has no sentence of its own. The comparison is exact, so
// a changed letter here fails each row that uses it.
const QString general = QStringLiteral(
    "By clicking 'OK' or by pressing the Return key, the settings listed in the window will be "
    "reset to their default settings.");
// A title that names no particular setting. The rows for a mixer question without a channel, for
// Glide and for the other settings expect it.
const QString these = QStringLiteral("Do you want to reset these settings?");

// Fills in the game title and leaves the remaining inputs at their defaults, so a row that uses it
// shows what the title alone does to the wording.
ResetQuestionInputs titled(const QString &title)
{
    ResetQuestionInputs in;
    in.gameTitle = title;
    return in;
}

// As titled(), but for the sample-rate question, whose text depends on the kind of rate.
ResetQuestionInputs rate(RateType type)
{
    ResetQuestionInputs in;
    in.rate = type;
    return in;
}

// As titled(), but for the mixer question. An empty name is allowed and has a row of its own,
// since the title then cannot name a channel.
ResetQuestionInputs channel(const QString &name)
{
    ResetQuestionInputs in;
    in.mixerChannel = name;
    return in;
}

} // namespace

// The data folder as the texts name it: Application Support on macOS, the folder's path on Linux.
#ifdef Q_OS_MACOS
const QString kMapperPathText = QStringLiteral(
    "This will remove the custom key mapper file path and will save the file within the "
    "Application Support folder.");
const QString kTolbrekTitle
    = QStringLiteral("Copy the information program DB-INFO.BAT to Application Support?");
const QString kTolbrekText = QStringLiteral(
    "This will copy the current version of Morvalinth's own DOSBox information program, "
    "DB-INFO.BAT, into the Toolbox folder in the Application Support folder of Morvalinth. Your "
    "Toolbox copy holds another version of it.");
#else
// The %1 stands for the data folder. These constants are built before main() runs, so the path is
// put in later, by wording(), when the test asks for the folder.
const QString kMapperPathText = QStringLiteral(
    "This will remove the custom key mapper file path and will save the file within the data "
    "folder, %1.");
const QString kTolbrekTitle
    = QStringLiteral("Copy the information program DB-INFO.BAT to the data folder?");
const QString kTolbrekText = QStringLiteral(
    "This will copy the current version of Morvalinth's own DOSBox information program, "
    "DB-INFO.BAT, into the Toolbox folder in the data folder of Morvalinth, %1. Your Toolbox "
    "copy holds another version of it.");
#endif

// Table-driven checks of two functions: resetSheetWording(), which turns a question and its inputs
// into the sheet's texts, and resetSheetAnswer(), which turns the button and the box into a
// result. No window is opened; the functions are called directly with values.
class TestResetQuestions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row streams its six values in the order of the columns below: question, inputs, title,
    // text, box, cancel. Bare string literals are stored by Qt Test as QString, so they fit the
    // QString columns without a conversion.
    void wording_data()
    {
        QTest::addColumn<ResetQuestion>("question");
        QTest::addColumn<ResetQuestionInputs>("inputs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box"); // empty: no box
        // False in one row alone, the mount display, which is a note to be acknowledged and not a
        // question that can be declined.
        QTest::addColumn<bool>("cancel");

        // The file name holds an apostrophe and is shown between apostrophes, so the row also
        // proves that the name goes into the sentence unaltered.
        ResetQuestionInputs copy;
        copy.copyName = QStringLiteral("User's Games8 Copy.MvGamesX64");
        QTest::newRow("games-list copy")
            << ResetQuestion::DeleteGamesListCopy << copy
            << "Do you want to delete this copy file of the Games List?"
            << "The file 'User's Games8 Copy.MvGamesX64' will be deleted now." << QString() << true;
        QTest::newRow("size") << ResetQuestion::SizeParameters << ResetQuestionInputs {}
                              << "Do you want to reset the size parameter values?"
                              << "The parameter values will be reset to their default values."
                              << QString() << true;
        // Shares its text with the size question above; the two differ in the title, "size"
        // against "freesize".
        QTest::newRow("free size")
            << ResetQuestion::FreeSizeParameters << ResetQuestionInputs {}
            << "Do you want to reset the freesize parameter values?"
            << "The parameter values will be reset to their default values." << QString() << true;
        QTest::newRow("autoexec")
            << ResetQuestion::AutoexecLines << titled("Keen 4")
            << "Do you want to clear the AUTOEXEC lines of the entry 'Keen 4'?"
            << "By clicking 'OK' or by pressing the Return key, the lines in AUTOEXEC section will "
               "be deleted."
            << QString() << true;
        QTest::newRow("cycles") << ResetQuestion::CpuCycles << titled("Keen 4")
                                << "Do you want to reset the settings for 'Keen 4'?" << general
                                << QString() << true;
        // One question covers both resolutions, and the kind in the inputs picks the word. Window
        // gives "window resolution" and FullScreen gives "fullscreen resolution", with the same
        // 640 x 480 in both texts.
        ResetQuestionInputs window;
        window.resolution = startup::ResolutionKind::Window;
        QTest::newRow("window resolution")
            << ResetQuestion::ScreenResolution << window
            << "You're about to reset the window resolution."
            << "This will reset the window resolution to 640 x 480 pixels." << QString() << true;
        ResetQuestionInputs full;
        full.resolution = startup::ResolutionKind::FullScreen;
        QTest::newRow("full-screen resolution")
            << ResetQuestion::ScreenResolution << full
            << "You're about to reset the fullscreen resolution."
            << "This will reset the fullscreen resolution to 640 x 480 pixels." << QString()
            << true;
        // The value 10 is part of the wording under test. If the reset ever sets another frameskip
        // rate, this sentence has to change with it.
        QTest::newRow("frameskip")
            << ResetQuestion::Frameskip << titled("Doom")
            << "Do you want to reset the frameskip rate of game entry 'Doom'?"
            << "This will set the frameskip rate to a value of 10." << QString() << true;
        QTest::newRow("scaler")
            << ResetQuestion::Scaler << titled("Doom")
            << "Do you want to reset the settings for the scaler type of the entry 'Doom'?"
            << general << QString() << true;
        QTest::newRow("direct serial")
            << ResetQuestion::DirectSerial << titled("Doom")
            << "Do you want to reset the settings for the real port of the entry 'Doom'?" << general
            << QString() << true;
        QTest::newRow("listen port")
            << ResetQuestion::Listenport << titled("Doom")
            << "Do you want to reset the settings for Listenport of the entry 'Doom'?" << general
            << QString() << true;
        QTest::newRow("null modem")
            << ResetQuestion::Nullmodem << titled("Doom")
            << "Do you want to reset the settings for Nullmodem of the entry 'Doom'?" << general
            << QString() << true;
        QTest::newRow("mount size")
            << ResetQuestion::MountSize << titled("Doom")
            << "Do you want to reset the settings for Size parameters of the entry 'Doom'?"
            << general << QString() << true;
        QTest::newRow("Sound Blaster")
            << ResetQuestion::SoundBlaster << ResetQuestionInputs {}
            << "Do you want to reset the Sound Blaster settings?" << general << QString() << true;
        QTest::newRow("OPL") << ResetQuestion::Opl << ResetQuestionInputs {}
                             << "Do you want to reset the OPL settings?" << general << QString()
                             << true;
        // Tandy and GUS offer a box that extends the reset to the sample rate; the Sound Blaster
        // and OPL questions above have none.
        QTest::newRow("Tandy") << ResetQuestion::Tandy << ResetQuestionInputs {}
                               << "Do you want to reset the Tandy Sound Card settings?" << general
                               << "Reset sample rate of Tandy as well" << true;
        QTest::newRow("GUS") << ResetQuestion::Gus << ResetQuestionInputs {}
                             << "Do you want to reset the settings of the GUS?" << general
                             << "Reset sample rate of GUS as well" << true;
        QTest::newRow("base address")
            << ResetQuestion::SoundBlasterBaseAddress << ResetQuestionInputs {}
            << "Do you want to reset the settings of the Base address?" << general << QString()
            << true;
        // For sample rates the title is fixed and the text carries the variable part. Mixer, GUS
        // and Tandy are named in a sentence of their own, while the PC speaker and OPL rows
        // further down fall back to the general text.
        QTest::newRow("mixer rate")
            << ResetQuestion::SampleRate << rate(RateType::Mixer) << "Reset sample rate."
            << "Do you want to reset the settings of the Mixer sample rate?" << QString() << true;
        QTest::newRow("GUS rate") << ResetQuestion::SampleRate << rate(RateType::Gus)
                                  << "Reset sample rate."
                                  << "Do you want to reset the settings of the GUS sample rate?"
                                  << QString() << true;
        QTest::newRow("Tandy rate")
            << ResetQuestion::SampleRate << rate(RateType::Tandy) << "Reset sample rate."
            << "Do you want to reset the settings of the Tandy sample rate?" << QString() << true;
        QTest::newRow("PC speaker rate") << ResetQuestion::SampleRate << rate(RateType::PcSpeaker)
                                         << "Reset sample rate." << general << QString() << true;
        QTest::newRow("OPL rate") << ResetQuestion::SampleRate << rate(RateType::Opl)
                                  << "Reset sample rate." << general << QString() << true;
        QTest::newRow("IRQ and DMA") << ResetQuestion::IrqDma << ResetQuestionInputs {}
                                     << "Reset IRQ & DMA settings." << general << QString() << true;
        QTest::newRow("MIDI") << ResetQuestion::MidiDevice << ResetQuestionInputs {}
                              << "Do you want to reset the settings of the MIDI Device?" << general
                              << QString() << true;
        // Caption of the box for the mixer question. It is expected with a channel name and
        // without one, because resetting every device at once does not depend on which channel was
        // asked about.
        const QString allChannels = QStringLiteral("Reset volume amount of all devices at once");
        for (const char *name : {"Master Vol.", "Sound Blaster", "FM", "Gravis Ultrasound",
                                 "PC speaker", "CD Audio"}) {
            // A name that ends in a full stop ends the sentence with it: one full stop.
            const QString sentence = QLatin1String(name).endsWith(u'.')
                ? QStringLiteral("Reset loudness amount of %1").arg(QLatin1String(name))
                : QStringLiteral("Reset loudness amount of %1.").arg(QLatin1String(name));
            // addRow() formats the row's name, which newRow() cannot do, so a failure tells the
            // channel. For "FM" the expected title is "Reset loudness amount of FM." and for
            // "Master Vol." it is "Reset loudness amount of Master Vol." with a single full stop.
            QTest::addRow("mixer %s", name)
                << ResetQuestion::MixerChannel << channel(QLatin1String(name)) << sentence
                << general << allChannels << true;
        }
        // Without a channel name the sentence would end in "amount of .", so the neutral title
        // takes its place.
        QTest::newRow("mixer, no channel") << ResetQuestion::MixerChannel << channel(QString())
                                           << these << general << allChannels << true;
        QTest::newRow("memory") << ResetQuestion::Memory << ResetQuestionInputs {}
                                << "Do you want to reset this memory setting?" << general
                                << QString() << true;
        QTest::newRow("scancodes")
            << ResetQuestion::Scancodes << ResetQuestionInputs {}
            << "Do you want to reset the Scancodes setting?"
            << "When doing so, its setting will be set to true." << QString() << true;
        // The key-mapper question has two forms, chosen by the inputs. Resetting the path has no
        // box, since the path is already the subject; setting the defaults offers the path reset
        // as an extra through its box.
        ResetQuestionInputs mapperPath;
        mapperPath.keyMapper = KeyMapperQuestion::ResetPath;
        QTest::newRow("key-mapper path")
            << ResetQuestion::KeyMapper << mapperPath << "Reset path to key mapper file"
            << kMapperPathText << QString() << true;
        ResetQuestionInputs mapperDefaults;
        mapperDefaults.keyMapper = KeyMapperQuestion::SetDefaults;
        QTest::newRow("key-mapper defaults")
            << ResetQuestion::KeyMapper << mapperDefaults
            << "Do you want to reset the key mapper settings?"
            << "Switch off the 'Load key mapper on start-up' setting."
            << "Reset path to key mapper file as well" << true;
        QTest::newRow("mouse")
            << ResetQuestion::Mouse << ResetQuestionInputs {}
            << "Do you want to reset the Mouse settings?"
            << "Set 'autolock' to false and Mouse Sensitivity to the value of 100." << QString()
            << true;
        // Here the neutral sentence is the title and the sentence naming Glide is the text, the
        // reverse of the usual split between the two.
        QTest::newRow("Glide") << ResetQuestion::Glide << ResetQuestionInputs {} << these
                               << "Do you want to reset the glide settings?" << QString() << true;
        QTest::newRow("eject") << ResetQuestion::EjectDrive << ResetQuestionInputs {}
                               << "Do you want to eject this drive?"
                               << "If you confirm this question, this drive will be removed from "
                                  "the setting."
                               << QString() << true;
        QTest::newRow("folder") << ResetQuestion::RemoveFolder << ResetQuestionInputs {}
                                << "Remove this folder from the settings?"
                                << "The folder and its files stay where they are." << QString()
                                << true;
        QTest::newRow("emulator")
            << ResetQuestion::RemoveEmulator << ResetQuestionInputs {}
            << "Remove DOSBox from this entry?"
            << "Do you want to remove DOSBox from this entry? Remember that the application "
               "DOSBox "
               "will be recognized automatically when Morvalinth starts again."
            << QString() << true;
        QTest::newRow("mount display")
            << ResetQuestion::MountDisplay << ResetQuestionInputs {}
            << "About to display the mount commands."
            << "In the Mount commands window, each command can name the code line behind it, such "
               "as the one that mounts the internal Toolbox."
            << "Add remarks naming the program line behind each command" << false;
        // Title and text come from the platform constants above, because the name of the folder
        // differs between macOS and the other systems.
        QTest::newRow("Tolbrek") << ResetQuestion::CopyTolbrek << ResetQuestionInputs {}
                                 << kTolbrekTitle << kTolbrekText
                                 << "Don't ask again with this version" << true;
        QTest::newRow("other") << ResetQuestion::OtherSettings << ResetQuestionInputs {} << these
                               << general << QString() << true;
    }

    // Runs once for each row of wording_data(). The names given to QFETCH have to match the column
    // names there, and the types have to match the declared ones.
    void wording()
    {
        QFETCH(ResetQuestion, question);
        QFETCH(ResetQuestionInputs, inputs);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(bool, cancel);
        const startup::ResetSheetWording w = startup::resetSheetWording(question, inputs);
        QCOMPARE(w.title, title);
        // Puts the real data folder in place of %1. Most rows hold no %1, and replace() then
        // changes nothing, where arg() would log a warning about a missing placeholder. The
        // replacement works on a copy because it alters the string it is called on.
        QCOMPARE(w.text, QString(text).replace(QLatin1String("%1"), core::dataFolderForReading()));
        // The box column serves two checks: an empty caption means that the box is hidden and also
        // that its caption is empty, so a hidden box cannot carry a leftover text.
        QCOMPARE(w.boxShown, !box.isEmpty());
        QCOMPARE(w.boxCaption, box);
        QCOMPARE(w.cancelShown, cancel);
    }

    // The name of the size settings stands in the title without the caption's colon, however
    // the language writes the caption: a caption without one keeps its last letter.
    void mountSizeNameStaysWhole_data()
    {
        QTest::addColumn<QString>("caption");
        // The caption as the source language writes it; its colon has to go, because the words
        // stand in the middle of a sentence. In the second row there is no colon, and cutting the
        // last character blindly would leave "Size parameter".
        QTest::newRow("colon") << "Size parameters:";
        QTest::newRow("none") << "Size parameters";
    }
    void mountSizeNameStaysWhole()
    {
        QFETCH(QString, caption);
        // A named object, so that it lives until the function returns. A temporary would already
        // be destroyed when the wording is asked for in the next statement.
        const mvtest::OneTranslation language("Drivestexts", "Size parameters:", caption);
        QCOMPARE(startup::resetSheetWording(ResetQuestion::MountSize, titled("Doom")).title,
                 QStringLiteral(
                     "Do you want to reset the settings for Size parameters of the entry 'Doom'?"));
    }

    // Every question has its row above; a new one without wording would fall to the general text.
    void everyQuestionIsWorded()
    {
        // The loop walks the numeric values from the first name to the last, so it relies on these
        // two staying at the ends of the enumeration and on values without gaps. A question added
        // after OtherSettings would not be visited.
        for (int q = int(ResetQuestion::DeleteGamesListCopy);
             q <= int(ResetQuestion::OtherSettings); ++q) {
            // No inputs are given, so title and text must also be non-empty when there is no game
            // title, no channel name and no chosen kind.
            const startup::ResetSheetWording w = startup::resetSheetWording(ResetQuestion(q));
            QVERIFY2(!w.title.isEmpty() && !w.text.isEmpty(), qPrintable(QString::number(q)));
        }
    }

    // The sheet shows the question sign on its questions; only deleting a file, which cannot be
    // undone, warns, and the note with OK alone informs.
    void signs()
    {
        for (int q = int(ResetQuestion::DeleteGamesListCopy);
             q <= int(ResetQuestion::OtherSettings); ++q) {
            const startup::ResetSheetWording w = startup::resetSheetWording(ResetQuestion(q));
            // The order of the conditions matters: the question that deletes the copy shows Cancel
            // as well, so testing cancelShown first would expect the question sign for it instead
            // of the warning.
            const core::MessageSign expected
                = ResetQuestion(q) == ResetQuestion::DeleteGamesListCopy
                ? core::MessageSign::Warning
                : w.cancelShown ? core::MessageSign::Question
                                : core::MessageSign::Information;
            // The message carries the number of the question, since a failure inside the loop
            // would otherwise not tell which one it was.
            QVERIFY2(w.sign == expected, qPrintable(QString::number(q)));
        }
    }

    // A question that deletes, ejects or removes is answered by that verb; the others by OK.
    void confirmingCaptions_data()
    {
        QTest::addColumn<ResetQuestion>("question");
        QTest::addColumn<QString>("caption");
        QTest::newRow("games-list copy") << ResetQuestion::DeleteGamesListCopy << "Delete";
        QTest::newRow("eject") << ResetQuestion::EjectDrive << "Eject";
        QTest::newRow("folder") << ResetQuestion::RemoveFolder << "Remove";
        QTest::newRow("emulator") << ResetQuestion::RemoveEmulator << "Remove";
        // Memory stands here for the plain resets; the mount display is listed too because it has
        // OK without a Cancel beside it.
        QTest::newRow("a reset") << ResetQuestion::Memory << "OK";
        QTest::newRow("mount display") << ResetQuestion::MountDisplay << "OK";
    }

    void confirmingCaptions()
    {
        QFETCH(ResetQuestion, question);
        // QTEST fetches the expected value from the named column itself, so the caption needs no
        // QFETCH of its own.
        QTEST(startup::resetSheetWording(question).confirmCaption, "caption");
    }

    // A game title that holds a placeholder word is put in as it is, and nothing is looked up
    // in App: the wording depends on the inputs alone.
    void titlesAreTakenAsTheyAre()
    {
        // Two different numbers that are not used elsewhere in the test, so that either variable
        // being changed or swapped by the call shows in the checks at the end.
        App.CurrentSelGame = 5;
        App.csg = 7;
        // The title looks like a placeholder and holds an ampersand. Both have to come out as
        // typed, with the word not replaced by another title and the ampersand neither dropped nor
        // doubled.
        const startup::ResetSheetWording w
            = startup::resetSheetWording(ResetQuestion::Scaler, titled("#GameTitle & Co"));
        QCOMPARE(w.title,
                 QStringLiteral("Do you want to reset the settings for the scaler type of "
                                "the entry '#GameTitle & Co'?"));
        QCOMPARE(App.csg, qint64(7));
        QCOMPARE(App.CurrentSelGame, qint64(5));
    }

    // The inputs are the button (ok) and the state of the box (ticked); the last two columns are
    // the result expected from them.
    void answer_data()
    {
        QTest::addColumn<ResetQuestion>("question");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("boxTicked");
        QTest::newRow("OK, no box") << ResetQuestion::EjectDrive << true << false << true << false;
        // The eject question has no box, so a tick handed in from elsewhere is dropped: ok and
        // ticked both true give confirmed true and boxTicked false.
        QTest::newRow("OK, no box, stale tick")
            << ResetQuestion::EjectDrive << true << true << true << false;
        QTest::newRow("Cancel") << ResetQuestion::Gus << false << false << false << false;
        // With a box on the sheet the tick does count. Together with the stale-tick row it shows
        // that the same two inputs give different results depending on the question.
        QTest::newRow("OK, ticked") << ResetQuestion::Gus << true << true << true << true;
        // The Tolbrek question keeps "don't ask again" when the copy is declined.
        QTest::newRow("Tolbrek declined, ticked")
            << ResetQuestion::CopyTolbrek << false << true << false << true;
        QTest::newRow("mount display, unticked")
            << ResetQuestion::MountDisplay << true << false << true << false;
    }
    // The wording of the question is passed on to resetSheetAnswer(), which is how the result can
    // depend on the sheet having a box and not just on the two flags.
    void answer()
    {
        QFETCH(ResetQuestion, question);
        QFETCH(bool, ok);
        QFETCH(bool, ticked);
        QFETCH(bool, confirmed);
        QFETCH(bool, boxTicked);
        const startup::ResetSheetAnswer a
            = startup::resetSheetAnswer(ok, startup::resetSheetWording(question), ticked);
        QCOMPARE(a.confirmed, confirmed);
        QCOMPARE(a.boxTicked, boxTicked);
    }
};

// The moc file is included after it because the test class is declared in a .cpp file; without
// that include the meta-object code of the class would not be linked in.
MV_TEST_MAIN(TestResetQuestions)
#include "tst_resetquestions.moc"
