// The shared sheets driven as a user does: the reset confirmation, the small message sheet and the
// sheet that starts the emulator to count CD drives or list MIDI devices.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "ui/CountCdSheet.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SmallMessageSheet.h"

using startup::ResetQuestion;
using startup::ResetSheetAnswer;

// Opens the shared sheets, ends them with clicks and keys, and checks what they show and answer.
// Most tests are tables: a slot ending in _data supplies the rows, and the slot of the same name
// runs once per row. Widgets are found by object name, so renaming one in a sheet breaks the
// lookup here. The counting sheet starts its work through an AuxiliaryRun, and a fake emulator
// leaves a JSON record from which the arguments are read back. The metatypes declared here let
// questions and answers travel through QVariant, in test columns and in recorded signals.
Q_DECLARE_METATYPE(startup::ResetQuestion)
Q_DECLARE_METATYPE(startup::ResetSheetAnswer)

namespace {

// The ways a user can end the reset sheet. The test table stores them as int, as no metatype is
// declared for this type, and the test casts them back.
enum class Ending { Ok, Cancel, Escape, Close };

// Ends the sheet by the real route for each case, so button wiring, key handling and closing are
// all exercised. The events are delivered before the call returns, which lets the caller check the
// hidden sheet and its answer at once.
void end(QDialog &sheet, Ending ending)
{
    switch (ending) {
    case Ending::Ok:
        QTest::mouseClick(sheet.findChild<QPushButton *>(QStringLiteral("ResetSettingsBtn0")),
                          Qt::LeftButton);
        break;
    case Ending::Cancel:
        QTest::mouseClick(sheet.findChild<QPushButton *>(QStringLiteral("ResetSettingsBtn1")),
                          Qt::LeftButton);
        break;
    case Ending::Escape:
        QTest::keyClick(&sheet, Qt::Key_Escape);
        break;
    case Ending::Close:
        sheet.close();
        break;
    }
}

// Reads back the arguments the fake emulator was started with. A file that can't be opened, broken
// JSON or a missing "args" each give an empty list, so the caller's comparison fails with a
// readable difference.
QStringList recordedArguments(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    const QJsonArray args
        = QJsonDocument::fromJson(file.readAll()).object().value("args").toArray();
    // A value that is no string becomes an empty string and keeps its place, so the count of
    // arguments still holds.
    for (const QJsonValue &value : args)
        arguments << value.toString();
    return arguments;
}

} // namespace

class TestSheets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a table, so no row
    // sees what the one before it left in App.
    void init()
    {
        resetAppForTesting();
        // Two different values, so that resetSheetAnswers notices if a sheet changes either of
        // them or mixes them up.
        App.CurrentSelGame = 21;
        App.csg = 7;
    }
    // Runs after each row, also after a failed or skipped one. The processes are remembered
    // outside the test object, and countCdWithoutEmulator expects to find none running.
    void cleanup() { emulator::forgetAllEmulatorProcessesForTesting(); }

    // ---- Reset sheet ----

    void resetSheetAnswers_data()
    {
        // "tick" says whether the test clicks the box, "boxTicked" what the answer must then
        // report; "confirmed" is the other half of the answer.
        QTest::addColumn<ResetQuestion>("question");
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("boxTicked");
        // Keeps the rows typed and in column order. Qt Test checks each streamed value against its
        // column's type, which is why the ending is cast to int here.
        const auto row = [](const char *name, ResetQuestion q, Ending e, bool tick, bool confirmed,
                            bool boxTicked) {
            QTest::newRow(name) << q << int(e) << tick << confirmed << boxTicked;
        };
        row("cycles OK", ResetQuestion::CpuCycles, Ending::Ok, false, true, false);
        row("cycles Cancel", ResetQuestion::CpuCycles, Ending::Cancel, false, false, false);
        row("cycles Esc", ResetQuestion::CpuCycles, Ending::Escape, false, false, false);
        row("cycles closed", ResetQuestion::CpuCycles, Ending::Close, false, false, false);
        row("Tandy OK ticked", ResetQuestion::Tandy, Ending::Ok, true, true, true);
        row("Tandy OK unticked", ResetQuestion::Tandy, Ending::Ok, false, true, false);
        // Confirming and ticking are reported apart: Esc after a tick gives confirmed false but
        // boxTicked true, so a caller must look at both.
        row("Tandy Esc ticked", ResetQuestion::Tandy, Ending::Escape, true, false, true);
        row("mixer Cancel ticked", ResetQuestion::MixerChannel, Ending::Cancel, true, false, true);
        row("Tolbrek Cancel ticked", ResetQuestion::CopyTolbrek, Ending::Cancel, true, false, true);
        row("mount lines OK ticked", ResetQuestion::MountDisplay, Ending::Ok, true, true, true);
        row("mount lines Esc", ResetQuestion::MountDisplay, Ending::Escape, false, false, false);
        row("eject OK", ResetQuestion::EjectDrive, Ending::Ok, false, true, false);
    }
    void resetSheetAnswers()
    {
        QFETCH(ResetQuestion, question);
        QFETCH(int, ending);
        QFETCH(bool, tick);
        QFETCH(bool, confirmed);
        QFETCH(bool, boxTicked);
        // Both texts are filled in for every question, whether or not its wording uses them.
        startup::ResetQuestionInputs inputs;
        inputs.gameTitle = QStringLiteral("Commander Keen");
        inputs.mixerChannel = QStringLiteral("FM");
        ui::ResetSettingsSheet sheet(question, inputs);
        QSignalSpy answered(&sheet, &ui::ResetSettingsSheet::answered);

        // Twice the same sheet: every opening starts unticked and answers once, for itself.
        for (int opening = 0; opening < 2; ++opening) {
            // The spy lives through both openings. Without clearing it the second one would count
            // two answers.
            answered.clear();
            // open() returns at once, where exec() would hold the test in a loop of its own until
            // the sheet ended.
            sheet.open();
            QVERIFY(QTest::qWaitForWindowExposed(&sheet));
            // The box is looked up even for questions that don't show it: it must exist in every
            // sheet, only its visibility follows the wording.
            auto *box = sheet.findChild<QCheckBox *>(QStringLiteral("ResetCheckbox"));
            QVERIFY(box);
            QCOMPARE(box->isVisible(), sheet.wording().boxShown);
            // In a row that ticks the box, the second pass proves that the first opening's tick
            // was dropped.
            QVERIFY(!box->isChecked());
            auto *cancel = sheet.findChild<QPushButton *>(QStringLiteral("ResetSettingsBtn1"));
            QCOMPARE(cancel->isVisible(), sheet.wording().cancelShown);
            // Leaves out a row that asks for a button its question doesn't show, as a click on a
            // hidden button would prove nothing.
            if (Ending(ending) == Ending::Cancel && !cancel->isVisible())
                QSKIP("the question has no Cancel");
            if (tick) {
                QVERIFY(box->isVisible());
                // A check box reacts only on its indicator and label. The default click in the
                // middle of a wide box could miss both, so the click goes 5 pixels from the left
                // edge, at half the height.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                QVERIFY(box->isChecked());
            }
            end(sheet, Ending(ending));
            QVERIFY(!sheet.isVisible());
            QCOMPARE(answered.size(), 1);
            // The first argument of the first recorded signal, taken out of its QVariant.
            const auto answer = answered.first().first().value<ResetSheetAnswer>();
            QCOMPARE(answer.confirmed, confirmed);
            QCOMPARE(answer.boxTicked, boxTicked);
            // The sheet also keeps its answer after it is hidden, for callers that ask instead of
            // listening; it must agree with the signal.
            QCOMPARE(sheet.answer().confirmed, confirmed);
            QCOMPARE(sheet.answer().boxTicked, boxTicked);
            // A second ending of the same opening adds no answer.
            sheet.done(QDialog::Accepted);
            // For a cancelled row the extra call even tries to accept, so a late change of the
            // answer would show as a second signal.
            QCOMPARE(answered.size(), 1);
        }
        // A fresh sheet for the same question is unticked as well.
        ui::ResetSettingsSheet next(question, inputs);
        next.open();
        QVERIFY(!next.findChild<QCheckBox *>(QStringLiteral("ResetCheckbox"))->isChecked());
        next.reject();
        // Opening and answering changed no selection.
        QCOMPARE(App.csg, 7);
        // Still the values set in init(), after three openings of a sheet in this row.
        QCOMPARE(App.CurrentSelGame, 21);
    }

    // Checks the labels against resetSheetWording() for the same question and inputs, so the texts
    // can be reworded without touching this test. Only the window title is written out.
    void resetSheetShowsItsWording()
    {
        startup::ResetQuestionInputs inputs;
        inputs.gameTitle = QStringLiteral("Commander Keen");
        ui::ResetSettingsSheet sheet(ResetQuestion::CpuCycles, inputs);
        const startup::ResetSheetWording wording
            = startup::resetSheetWording(ResetQuestion::CpuCycles, inputs);
        // The title bar names the question in short; the heading asks it whole.
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Reset settings"));
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("ResetTitleLabel"))->text(),
                 wording.title);
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("StaticText1"))->text(), wording.text);
        // Guards the comparisons above: if the wording came back empty, label and expectation
        // would agree, but the game's title would be missing.
        QVERIFY(wording.title.contains(inputs.gameTitle));
        // OK and Cancel stand in the order of the platform's dialogs, OK the default.
        auto *box = sheet.findChild<QDialogButtonBox *>(QStringLiteral("SheetButtons"));
        QVERIFY(box);
        auto *ok = sheet.findChild<QPushButton *>(QStringLiteral("ResetSettingsBtn0"));
        // The role is checked, not the position, because QDialogButtonBox arranges its buttons by
        // role and the order differs between platforms.
        QCOMPARE(box->buttonRole(ok), QDialogButtonBox::AcceptRole);
        QCOMPARE(
            box->buttonRole(sheet.findChild<QPushButton *>(QStringLiteral("ResetSettingsBtn1"))),
            QDialogButtonBox::RejectRole);
        // The default button is the one Enter presses.
        QVERIFY(ok->isDefault());
        // A reset is a plain question: the sheet shows the question sign.
        const QImage shown
            = sheet.findChild<QLabel *>(QStringLiteral("Canvas1"))->pixmap().toImage();
        // Pixmaps are compared as images, pixel by pixel. The expected icon must come from the
        // sheet's own style and in the same 64 by 64 size, or equal signs would differ.
        const QImage question = ui::standardIcon(sheet.style(), QStyle::SP_MessageBoxQuestion)
                                    .pixmap(64, 64)
                                    .toImage();
        QCOMPARE(shown, question);
        // Deleting a copy of the games list cannot be undone: the warning sign.
        ui::ResetSettingsSheet deleting(ResetQuestion::DeleteGamesListCopy, inputs);
        // The same inputs with another question must give another sign, which shows that the
        // picture follows the question and isn't fixed in the sheet.
        QCOMPARE(
            deleting.findChild<QLabel *>(QStringLiteral("Canvas1"))->pixmap().toImage(),
            ui::standardIcon(sheet.style(), QStyle::SP_MessageBoxWarning).pixmap(64, 64).toImage());
    }

    // ---- Small message sheet ----

    void smallSheetKinds_data()
    {
        // The token chooses the message; the other columns are what the sheet made for it must
        // show.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<int>("sign"); // a QStyle::StandardPixmap
        // The token is itself one of the program's texts, and which one varies: here it is the
        // title, for the Vadi folder the description, and for the window size a text that appears
        // nowhere else in the row.
        QTest::newRow("emulator runs")
            << core::DosbisCurrentlyRunningTitleText() << core::DosbisCurrentlyRunningTitleText()
            << core::DosbisCurrentlyRunningDescrText() << core::FileQuitText() << true
            << int(QStyle::SP_MessageBoxWarning);
        QTest::newRow("window size")
            << core::FileResetWndwSizeText() << core::ResetWndwSizeTitleText()
            << core::ResetWndwSizeDescrText() << QStringLiteral("OK") << true
            << int(QStyle::SP_MessageBoxQuestion);
        QTest::newRow("Vadi folder")
            << core::VadiConfFldrDescrText() << core::VadiConfFldrTitleText()
            << core::VadiConfFldrDescrText() << QStringLiteral("OK") << false
            << int(QStyle::SP_MessageBoxInformation);
        QTest::newRow("Boxer can't run")
            << core::DbCantExecuteTitleText() << core::DbCantExecuteTitleText()
            << core::DbCantExecuteDescrText() << QStringLiteral("OK") << false
            << int(QStyle::SP_MessageBoxWarning);
    }
    void smallSheetKinds()
    {
        QFETCH(QString, token);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        QFETCH(QString, confirm);
        QFETCH(bool, cancelShown);
        QFETCH(int, sign);
        // Each way of ending: the confirming button, Cancel (where shown), Esc.
        for (int ending = 0; ending < 3; ++ending) {
            // Each ending gets a new sheet. It is made without a parent, so the unique_ptr is its
            // only owner and deletes it at the end of the pass.
            std::unique_ptr<ui::SmallMessageSheet> sheet(
                ui::SmallMessageSheet::forToken(token, nullptr));
            // forToken() gives null for a token it doesn't know, so this must come before the
            // first use.
            QVERIFY(sheet);
            QSignalSpy answered(sheet.get(), &ui::SmallMessageSheet::answered);
            sheet->open();
            QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("Label1"))->text(), heading);
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("Label2"))->text(), text);
            // The sign of what it says: a warning, a question or a plain message.
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("Canvas1"))->pixmap().toImage(),
                     ui::standardIcon(sheet->style(), QStyle::StandardPixmap(sign))
                         .pixmap(64, 64)
                         .toImage());
            auto *confirmButton = sheet->findChild<QPushButton *>(QStringLiteral("SmallMsgBtn1"));
            auto *cancelButton = sheet->findChild<QPushButton *>(QStringLiteral("SmallMsgBtn0"));
            QCOMPARE(confirmButton->text(), confirm);
            QVERIFY(confirmButton->isVisible());
            QCOMPARE(cancelButton->isVisible(), cancelShown);
            // The caption matters only where the button is shown.
            if (cancelShown)
                QCOMPARE(cancelButton->text(), core::CancelText());
            QVERIFY(answered.isEmpty());
            // The signal carries a number: 1 for the confirming button, 0 for Cancel and for Esc.
            int expected = 0;
            if (ending == 0) {
                QTest::mouseClick(confirmButton, Qt::LeftButton);
                expected = 1;
            } else if (ending == 1) {
                // For messages without Cancel this pass has checked the looks only. The sheet is
                // then destroyed while still open, and the loop goes on to Esc.
                if (!cancelShown)
                    continue;
                QTest::mouseClick(cancelButton, Qt::LeftButton);
            } else {
                QTest::keyClick(sheet.get(), Qt::Key_Escape);
            }
            QVERIFY(!sheet->isVisible());
            QCOMPARE(answered.size(), 1);
            QCOMPARE(answered.first().first().toInt(), expected);
        }
    }

    // An empty token and an unknown one are refused alike: null comes back instead of a sheet
    // without text.
    void smallSheetUnknownToken()
    {
        QVERIFY(!ui::SmallMessageSheet::forToken(QString(), nullptr));
        QVERIFY(!ui::SmallMessageSheet::forToken(QStringLiteral("no such sheet"), nullptr));
    }

    // ---- Count-CD sheet ----

    // Each task words the sheet its own way and opens at its own height; only the height can
    // change.
    void countCdTexts_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("introduction");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<int>("height");
        QTest::newRow("CD drives")
            << int(ui::CountCdSheet::Task::CountCd) << QStringLiteral("Count CD/DVD drives")
            << QStringLiteral("DOSBox will count your CD/DVD drives now. In case you've connected "
                              "more than one CD/DVD drive to your computer and there are plans to "
                              "run your game with real CD inserted, put the CD into your preferred "
                              "drive and click 'Start DOSBox to count CD/DVD drives now' to "
                              "let DOSBox count your CD/DVD "
                              "drives now. After counting the CD/DVD drives, you'll know which "
                              "'-usecd' parameter value belongs to your preferred CD/DVD drive.")
            << QStringLiteral("When DOSBox runs the count command, the resulting number listed on "
                              "the left is the number which should be selected at 'Low-Level SDL "
                              "support'.")
            << QStringLiteral("Start DOSBox to count CD/DVD drives now") << 218;
        QTest::newRow("MIDI devices")
            << int(ui::CountCdSheet::Task::ListMidi) << QStringLiteral("MIDI devices")
            << QStringLiteral(
                   "DOSBox will count your connected MIDI devices now, ordered by number.")
            << QStringLiteral("When DOSBox runs the ListMIDI command, the resulting number listed "
                              "on the left is the number which should be entered at "
                              "'Midiconfig'.")
            << QStringLiteral("Start DOSBox to list MIDI devices now") << 144;
    }
    void countCdTexts()
    {
        QFETCH(int, task);
        QFETCH(QString, title);
        QFETCH(QString, introduction);
        QFETCH(QString, explanation);
        QFETCH(QString, startCaption);
        QFETCH(int, height);
        // The task travels through the table as an int and is turned back here, as with the
        // endings of the reset sheet.
        ui::CountCdSheet sheet {ui::CountCdSheet::Task(task)};
        sheet.open();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QCOMPARE(sheet.windowTitle(), title);
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("CountCdDescrLabel0"))->text(),
                 introduction);
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("CountCdDescrLabel1"))->text(),
                 explanation);
        QCOMPARE(sheet.findChild<QPushButton *>(QStringLiteral("CountCdBvlBtn"))->text(),
                 startCaption);
        auto *close = sheet.findChild<QPushButton *>(QStringLiteral("CountCdOkBtn"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        // Close is the default, so Enter doesn't start the emulator by accident.
        QVERIFY(close->isDefault());
        // The width is the same for both tasks; the height is the row's own, 218 for CD drives and
        // 144 for MIDI devices.
        QCOMPARE(sheet.size(), QSize(546, height));
        // It may be made lower, down to what its texts need, never below the MIDI list's height.
        QCOMPARE(sheet.minimumWidth(), 546);
        // For the MIDI row both bounds are 144, so its minimum must be exactly that. The CD row
        // may have any minimum from 144 to 218.
        QVERIFY(sheet.minimumHeight() >= 144 && sheet.minimumHeight() <= height);
        // Both tasks share this maximum: the CD sheet opens at its full height, while the MIDI
        // sheet can still be made 74 pixels higher. With the minimum width above, it fixes the
        // width at 546.
        QCOMPARE(sheet.maximumSize(), QSize(546, 218));
        // Nothing is cut off at the opening height.
        for (const QWidget *part : sheet.findChildren<QWidget *>())
            QVERIFY2(sheet.rect().contains(part->geometry()), qPrintable(part->objectName()));
        sheet.close();
    }

    // Only the one command that differs between the tasks is in the table; countCdRun spells out
    // the arguments around it.
    void countCdRun_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("listCommand");
        QTest::newRow("CD drives")
            << int(ui::CountCdSheet::Task::CountCd) << QStringLiteral("mount -cd");
        QTest::newRow("MIDI devices")
            << int(ui::CountCdSheet::Task::ListMidi) << QStringLiteral("mixer /listmidi");
    }
    // Starts the run from the sheet, closes the sheet while the run goes on, and then checks that
    // the run finishes with the right arguments and without a message to the user.
    void countCdRun()
    {
        QFETCH(int, task);
        QFETCH(QString, listCommand);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("record.json"));
        // The run takes the emulator from App, not from the sheet, so variant and path must be set
        // before the click.
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        // The sink is passed to nobody: while it exists it collects the program's messages. Here
        // it must stay empty.
        mvtest::RecordingSink sink;
        emulator::AuxiliaryRun run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MV_FAKE_RECORD"), record);
        // Long enough for the run to be seen going right after the click, and well below the 10
        // seconds allowed for its end.
        env.insert(QStringLiteral("MV_FAKE_SLEEP_MS"), QStringLiteral("1500"));
        run.setEnvironment(env);
        // Set up before the start, so that even a run that ends early is counted.
        QSignalSpy finished(&run, &emulator::AuxiliaryRun::finished);
        {
            // The sheet only borrows the run. The inner block destroys the sheet first, which
            // proves that the run doesn't depend on it.
            ui::CountCdSheet sheet(ui::CountCdSheet::Task(task), nullptr, &run);
            sheet.open();
            QVERIFY(QTest::qWaitForWindowExposed(&sheet));
            auto *start = sheet.findChild<QPushButton *>(QStringLiteral("CountCdBvlBtn"));
            QTest::mouseClick(start, Qt::LeftButton);
            // The run goes on its own: the click did not wait for its end.
            QVERIFY(run.isRunning());
            // Waiting for the record shows that the fake emulator really started before the sheet
            // is closed. The wait keeps the event loop turning, which the process needs.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 5000);
            QTest::mouseClick(sheet.findChild<QPushButton *>(QStringLiteral("CountCdOkBtn")),
                              Qt::LeftButton);
            QVERIFY(!sheet.isVisible());
        }
        // Closing the sheet left the run going.
        QVERIFY(run.isRunning() || !finished.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        // DOSBox runs each -c command in order: clear the screen, print the list, wait for a key,
        // leave. Without the pause, the window would close before the list could be read.
        QCOMPARE(recordedArguments(record),
                 (QStringList {QStringLiteral("-c"), QStringLiteral("cls"), QStringLiteral("-c"),
                               listCommand, QStringLiteral("-c"), QStringLiteral("@pause"),
                               QStringLiteral("-c"), QStringLiteral("exit")}));
        QVERIFY(sink.messages.isEmpty());
    }

    // With an empty path the click must lead to one message and to no process, neither at once nor
    // later.
    void countCdWithoutEmulator()
    {
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QString();
        mvtest::RecordingSink sink;
        emulator::AuxiliaryRun run;
        QSignalSpy started(&run, &emulator::AuxiliaryRun::started);
        ui::CountCdSheet sheet(ui::CountCdSheet::Task::CountCd, nullptr, &run);
        sheet.open();
        QTest::mouseClick(sheet.findChild<QPushButton *>(QStringLiteral("CountCdBvlBtn")),
                          Qt::LeftButton);
        // Exactly one: the sheet and the run must not both report the same failure.
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(
            sink.messages.first().startsWith(QStringLiteral("Can't find the DOSBox application!")));
        QVERIFY(!run.isRunning());
        // Not even a process object was made, which goes further than one that isn't running.
        QVERIFY(!run.process());
        // Nor does it start a moment later.
        QTest::qWait(100);
        QVERIFY(started.isEmpty());
        // This looks at the emulators known to the whole program, so it also relies on cleanup()
        // having emptied that list after the tests before.
        QVERIFY(!emulator::isAnyEmulatorRunning());
    }
};

int main(int argc, char **argv)
{
    TestSheets test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_sheets.moc"
