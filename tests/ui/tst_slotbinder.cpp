// A page of the current game with controls tied to stored members: showing games fills the
// controls from the adapted copy and stores nothing; the user's action stores exactly one member
// of the game shown, through the one write path.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "common/FactsFixtures.h"
#include "common/SlotMembers.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "ui/CleanedLine.h"
#include "ui/GamePage.h"

namespace {

// Binds controls on a small page to members of GameSlot and checks the traffic in both directions.
// showSlot() fills the controls from values adapted to an emulator; a click or key stores one
// member of the shown game and is announced through AppEvents::slotChanged. Everything works on
// the global App, so setUpGames() rebuilds it before each test row. The tests copy App.Games first
// and compare afterwards, which names any member written by mistake. The later tests cover cleaned
// texts, the cursor and undo across games.
constexpr qint64 kFirst = 15;
// Both numbers must stay below the 30 entries made in setUpGames(), as the tests also use them as
// indexes into a copy of App.Games.
constexpr qint64 kSecond = 16;

// A page with each kind of control the tests drive. The controls carry the names the tests look
// them up by, mostly those of their members.
class TiedPage : public ui::GamePage
{
public:
    TiedPage()
    {
        setObjectName(QStringLiteral("TestPage"));
        auto *layout = new QFormLayout(this);
        m_fullscreen = add<QCheckBox>(layout, "fullscreen");
        m_machine = add<QComboBox>(layout, "machinetype");
        // The user sees "VGA" while the item's data holds "vga", the spelling that is stored. The
        // binding therefore has to go by the data here, not by the text.
        for (const char *machine : {"hercules", "cga", "vga", "vgaonly", "svga_s3"})
            m_machine->addItem(QString::fromLatin1(machine).toUpper(), QLatin1String(machine));
        m_joystick = add<QComboBox>(layout, "Joysticktype");
        // These items have a text and no data, so this box covers the other case: the text itself
        // is the stored value.
        m_joystick->addItems({"none", "auto", "2axis", "4axis", "wheel"});
        m_cycles = add<QSpinBox>(layout, "cycleup");
        // A new QSpinBox ends at 99 and would cut the first game's 500 down to that, so the range
        // has to be set before a game is shown.
        m_cycles->setRange(1, 100000);
        m_title = add<QLineEdit>(layout, "GameTitle");
        m_serial = add<QCheckBox>(layout, "NetUseServer1");

        binder().bind(m_fullscreen, &GameSlot::fullscreen);
        binder().bind(m_machine, &GameSlot::machinetype);
        binder().bind(m_joystick, &GameSlot::Joysticktype);
        binder().bind(m_cycles, &GameSlot::cycleup);
        binder().bind(m_title, &GameSlot::GameTitle);
        // A pointer to member can name the whole array but not one element, so the field carries
        // the index 1 as well.
        binder().bind(m_serial, ui::SlotField<bool>(&GameSlot::NetUseServer, 1));
        // Called from the constructor, this reaches the class's own override, so the counter
        // already stands at 1 when a test gets the page.
        retranslate();
    }

    // Only counts its calls; languageChangeRetranslates reads the counter.
    void retranslate() override { ++retranslations; }
    int retranslations = 0;

private:
    // Makes a control owned by the page and uses the name twice, as row label and as object name.
    // It returns the exact type, so that bind() can pick the handling for that kind.
    template<class Control> Control *add(QFormLayout *layout, const char *name)
    {
        auto *control = new Control(this);
        control->setObjectName(QLatin1String(name));
        layout->addRow(QLatin1String(name), control);
        return control;
    }

    QCheckBox *m_fullscreen;
    QComboBox *m_machine;
    QComboBox *m_joystick;
    QSpinBox *m_cycles;
    QLineEdit *m_title;
    QCheckBox *m_serial;
};

} // namespace

class TestSlotBinder : public QObject
{
    Q_OBJECT

private:
    // Two games that differ in the values the page shows, so a control still holding the first
    // game's value is noticed after switching to the second.
    static void setUpGames()
    {
        resetAppForTesting();
        App.Games.resize(30);
        App.NumberOfGames = 20;
        GameSlot &first = slotAt(kFirst);
        first.GameTitle = QStringLiteral("Keen");
        first.fullscreen = true;
        // This value and the wheel below are ones the emulator of the tests doesn't take. The page
        // has to show something else while the stored values stay as they are.
        first.machinetype = QStringLiteral("vga");
        first.Joysticktype = QStringLiteral("wheel");
        // No control is tied to this member. It is set so that a store that touches more than its
        // own member can be seen.
        first.KbdLayoutlistindex = 2;
        first.cycleup = 500;
        // Only element 1 is true, so reading or writing a neighbouring element would give a
        // different result.
        first.NetUseServer = {false, true, false, false};
        GameSlot &second = slotAt(kSecond);
        second.GameTitle = QStringLiteral("Doom");
        second.fullscreen = false;
        second.machinetype = QStringLiteral("cga");
        second.Joysticktype = QStringLiteral("2axis");
        second.KbdLayoutlistindex = 1;
        second.cycleup = 10;
        // Both flags start in their untouched state: a store has to clear the first, and merely
        // showing a game must change neither.
        App.GamesHasBeenSaved = true;
        App.NowSaveToolbox = false;
    }

    // Finds a control by name and type. It returns a value, so QVERIFY can't be used in it; a
    // wrong name or type ends the whole program with the name printed, instead of a null pointer
    // later on.
    template<class Control> static Control *control(QWidget *page, const char *name)
    {
        auto *found = page->findChild<Control *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

private Q_SLOTS:
    void init() { setUpGames(); }

    // Shows both games in turn and moves the focus. Filling a control makes it emit change
    // signals, and none of these may be taken for an edit.
    void showingGamesWritesNothing()
    {
        TiedPage page;
        page.show();
        // A full copy, as a reference would change along with the games and hide any store.
        const std::vector<GameSlot> before = App.Games;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        // DOSBox 0.74 takes neither "vga" nor a wheel: the page shows what it takes instead.
        const EmulatorFacts facts = mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
        page.showSlot(kFirst, facts);
        QCOMPARE(page.shownSlot(), kFirst);
        QVERIFY(control<QCheckBox>(&page, "fullscreen")->isChecked());
        // Stored is "vga", shown is "vgaonly"; in the same way "wheel" becomes "auto" in the next
        // line. The final comparison proves that these replacements weren't written back.
        QCOMPARE(control<QComboBox>(&page, "machinetype")->currentData().toString(), "vgaonly");
        QCOMPARE(control<QComboBox>(&page, "Joysticktype")->currentText(), "auto");
        QCOMPARE(control<QSpinBox>(&page, "cycleup")->value(), 500);
        QCOMPARE(control<QLineEdit>(&page, "GameTitle")->text(), "Keen");
        QVERIFY(control<QCheckBox>(&page, "NetUseServer1")->isChecked());

        page.showSlot(kSecond, facts);
        QCOMPARE(page.shownSlot(), kSecond);
        QVERIFY(!control<QCheckBox>(&page, "fullscreen")->isChecked());
        // The emulator takes "cga" and "2axis" as they are, so the second game's values appear
        // unchanged.
        QCOMPARE(control<QComboBox>(&page, "machinetype")->currentData().toString(), "cga");
        QCOMPARE(control<QComboBox>(&page, "Joysticktype")->currentText(), "2axis");
        QCOMPARE(control<QLineEdit>(&page, "GameTitle")->text(), "Doom");
        QCOMPARE(control<QSpinBox>(&page, "cycleup")->value(), 10);

        // Focus passing through the number box is no edit either.
        control<QSpinBox>(&page, "cycleup")->setFocus();
        control<QLineEdit>(&page, "GameTitle")->setFocus();
        // Delivers what the focus change may have queued, so that a late store would still be
        // caught by the checks below.
        QCoreApplication::processEvents();

        QCOMPARE(changed.size(), 0);
        QVERIFY(App.GamesHasBeenSaved);
        QVERIFY(!App.NowSaveToolbox);
        // Comparing by member name makes a failure say what was written.
        QCOMPARE(mvtest::changedSlotMembers(before[kFirst], slotAt(kFirst)), QStringList());
        QCOMPARE(mvtest::changedSlotMembers(before[kSecond], slotAt(kSecond)), QStringList());
        // Covers the other entries too, in case a store went to a wrong game.
        QVERIFY(App.Games == before);
    }

    void userActionWritesOneMember_data()
    {
        // "member" is written with an index, [0] for members that are no array, and "stored" is
        // the value as text, so that one table serves every type.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("stored");
        QTest::newRow("check box clicked") << "fullscreen"
                                           << "fullscreen[0]"
                                           << "false";
        QTest::newRow("element of an array") << "NetUseServer1"
                                             << "NetUseServer[1]"
                                             << "false";
        QTest::newRow("choice by keyboard") << "machinetype"
                                            << "machinetype[0]"
                                            << "svga_s3";
        // The stored "wheel" is shown as "auto". One step down from there gives "2axis", so the
        // step counts from what the user sees, not from what is stored.
        QTest::newRow("choice of a value the emulator adapted") << "Joysticktype"
                                                                << "Joysticktype[0]"
                                                                << "2axis";
        QTest::newRow("number stepped") << "cycleup"
                                        << "cycleup[0]"
                                        << "501";
        QTest::newRow("text typed") << "GameTitle"
                                    << "GameTitle[0]"
                                    << "KeenX";
    }

    // Makes the natural gesture for the kind of control named in the row and expects one signal,
    // one changed member and an untouched second game.
    void userActionWritesOneMember()
    {
        QFETCH(QString, control);
        QFETCH(QString, member);
        QFETCH(QString, stored);
        TiedPage page;
        page.show();
        // Key presses need an active window, as a control gets the focus only there.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        const EmulatorFacts facts = mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
        // The second game is shown first on purpose: a binding that still held on to it would
        // store into the wrong game.
        page.showSlot(kSecond, facts);
        page.showSlot(kFirst, facts);
        const std::vector<GameSlot> before = App.Games;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        QWidget *target = page.findChild<QWidget *>(control);
        QVERIFY(target);
        // The gesture depends on the control's type: a click for a check box, Down for a choice,
        // Up for a number, and End followed by a letter for a text.
        if (auto *box = qobject_cast<QCheckBox *>(target)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        } else if (auto *choice = qobject_cast<QComboBox *>(target)) {
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Down);
        } else if (auto *number = qobject_cast<QSpinBox *>(target)) {
            number->setFocus();
            QTest::keyClick(number, Qt::Key_Up);
        } else if (auto *edit = qobject_cast<QLineEdit *>(target)) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, QStringLiteral("X"));
        }

        // One gesture, one store. The text row types a single letter for this reason, as each
        // letter would be a store of its own.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toLongLong(), kFirst);
        QCOMPARE(mvtest::changedSlotMembers(before[kFirst], slotAt(kFirst)), QStringList {member});
        QCOMPARE(mvtest::slotMember(member).valueText(slotAt(kFirst)), stored);
        QCOMPARE(mvtest::changedSlotMembers(before[kSecond], slotAt(kSecond)), QStringList());
        // setUpGames() had set this to true; the store must mark the games as unsaved.
        QVERIFY(!App.GamesHasBeenSaved);
    }

    void textsKeptToOneLine()
    {
        TiedPage page;
        page.showSlot(kFirst, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
        auto *edit = control<QLineEdit>(&page, "GameTitle");
        // What a paste can bring in: the edit takes it, the stored title stays on one line.
        edit->setText(QStringLiteral("Commander\nKeen"));
        // setText() emits textChanged but not textEdited. The title is still the old one, so only
        // edits by the user are stored.
        QVERIFY(slotAt(kFirst).GameTitle == QStringLiteral("Keen"));
        // Emitted by hand in place of a real paste, which pastedLinesShowAsStored goes through.
        Q_EMIT edit->textEdited(edit->text());
        QVERIFY(!slotAt(kFirst).GameTitle.contains(QLatin1Char('\n')));
        QVERIFY(slotAt(kFirst).GameTitle.startsWith(QStringLiteral("Commander")));
    }

    // A paste is kept to one line as it is stored, and the field shows that line: typing goes on
    // after what was pasted, and an undo leaves the field and the game alike.
    void pastedLinesShowAsStored_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("overTheTitle");
        QTest::addColumn<QString>("typed"); // after the paste and an "X"
        // The break between the words becomes a space, while the line end in the next row is
        // dropped. In the last row the pasted break turns into the space before "Keen", and the X
        // lands right after it.
        QTest::newRow("over the title") << "Commander\nKeen" << true << "Commander KeenX";
        QTest::newRow("with its line end") << "Commander Keen\r\n" << true << "Commander KeenX";
        QTest::newRow("before the title") << "Commander\n" << false << "Commander XKeen";
    }

    void pastedLinesShowAsStored()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, overTheTitle);
        QFETCH(QString, typed);
        TiedPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.showSlot(kFirst, mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74));
        auto *edit = control<QLineEdit>(&page, "GameTitle");
        edit->setFocus();
        // Either selects the whole title, so that the paste replaces it, or goes to the start, so
        // that the paste lands in front.
        QTest::keyClick(edit, overTheTitle ? Qt::Key_A : Qt::Key_Home,
                        overTheTitle ? Qt::ControlModifier : Qt::NoModifier);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Checked before any more typing: the field must show the cleaned text straight after the
        // paste, not only after the next key.
        QCOMPARE(edit->text(), slotAt(kFirst).GameTitle.toString());
        QTest::keyClicks(edit, QStringLiteral("X"));
        QCOMPARE(edit->text(), typed);
        QCOMPARE(slotAt(kFirst).GameTitle.toString(), typed);
        // Which text the undo brings back is left open. What counts is that field and game hold
        // the same one.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), slotAt(kFirst).GameTitle.toString());
    }

    // Every field of the program that keeps its text cleaned shows it so, the cursor where the
    // user typed or pasted, not at the end.
    void cleanedFieldKeepsTheCursor_data()
    {
        QTest::addColumn<QString>("text"); // as typed or pasted, before the cleaning
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("label"); // five letters at the most, else one line
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shownCursor");
        QTest::newRow("nothing to clean") << "Keen" << 2 << false << "Keen" << 2;
        // The break is replaced one for one by a space, so the cursor stays at 4, behind it.
        QTest::newRow("break pasted in the middle") << "Com\nKeen" << 4 << false << "Com Keen" << 4;
        // Seven characters stand before the cursor: four letters, the control character and the
        // two of the line break. The control character goes and the break becomes one space, which
        // leaves five.
        QTest::newRow("control and break before the rest")
            << "Keen\x01\r\n2" << 7 << false << "Keen 2" << 5;
        QTest::newRow("line end pasted at the end") << "Keen\r\n" << 6 << false << "Keen" << 4;
        QTest::newRow("break pasted at the start") << "\nKeen" << 1 << false << "Keen" << 0;
        // The cut takes the last letter, behind the cursor, so the cursor stays at 1. In the next
        // row it stood behind the letter that is cut and moves from 6 to 5.
        QTest::newRow("letter too many at the start") << "XGAMES" << 1 << true << "XGAME" << 1;
        QTest::newRow("letter too many at the end") << "GAMESX" << 6 << true << "GAMES" << 5;
    }

    void cleanedFieldKeepsTheCursor()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, label);
        QFETCH(QString, shown);
        QFETCH(int, shownCursor);
        QLineEdit field;
        field.setText(text);
        // Has to follow setText(), which puts the cursor at the end.
        field.setCursorPosition(cursor);
        // keepCleaned() takes any cleaning as a function; keepOnOneLine() brings its own. Both
        // change the field and also return the text they kept.
        const QString kept = label
            ? ui::keepCleaned(&field, [](const QString &typed) { return typed.left(5); })
            : ui::keepOnOneLine(&field);
        QCOMPARE(kept, shown);
        QCOMPARE(field.text(), shown);
        QCOMPARE(field.cursorPosition(), shownCursor);
    }

    // A field's steps to undo belong to the game they were taken in. Shown again, the same game
    // keeps them; another game whose text reads the same shows it afresh, so that Ctrl+Z there
    // does not bring the first game's typing into it (and store it).
    void undoStaysWithItsGame()
    {
        // Both games now have the same title. If the page refilled a field only when its text
        // differed, the first game's undo steps would survive the switch.
        slotAt(kSecond).GameTitle = QStringLiteral("Keen");
        TiedPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const EmulatorFacts facts = mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
        page.showSlot(kFirst, facts);
        auto *edit = control<QLineEdit>(&page, "GameTitle");
        edit->setFocus();
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_X);
        // The letter and its removal leave the text as it was, but with steps to undo.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(slotAt(kFirst).GameTitle.toString(), "Keen");
        page.showSlot(kFirst, facts);
        QVERIFY(edit->isUndoAvailable());

        page.showSlot(kSecond, facts);
        QCOMPARE(edit->text(), "Keen");
        // The text is the same as before the switch, so only the undo state shows that the field
        // was filled afresh.
        QVERIFY(!edit->isUndoAvailable());
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), "Keen");
        QCOMPARE(slotAt(kSecond).GameTitle.toString(), "Keen");
    }

    // So do a number box's: Ctrl+Z in another game whose number reads the same brings none of
    // the first game's typing into it, nor stores it.
    void numberUndoStaysWithItsGame()
    {
        slotAt(kFirst).cycleup = 500;
        slotAt(kSecond).cycleup = 500;
        TiedPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const EmulatorFacts facts = mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
        page.showSlot(kFirst, facts);
        auto *box = control<QSpinBox>(&page, "cycleup");
        box->setFocus();
        // Typing makes 5001 out of 500, which the range allows, and Backspace takes it back. The
        // number is the same again, with the typing still there to undo.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_1);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(slotAt(kFirst).cycleup, 500);

        page.showSlot(kSecond, facts);
        QCOMPARE(box->value(), 500);
        // The spin box doesn't offer its undo state as QLineEdit does, so the test presses the
        // keys and looks at the result.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->value(), 500);
        QCOMPARE(slotAt(kSecond).cycleup, 500);
    }

    // Before the first showSlot() there is no game to store into. A click on a bound control must
    // then neither send the signal nor mark the games as unsaved.
    void nothingShownNothingWritten()
    {
        TiedPage page;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        auto *box = control<QCheckBox>(&page, "fullscreen");
        page.show();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCOMPARE(changed.size(), 0);
        QVERIFY(App.GamesHasBeenSaved);
    }

    void languageChangeRetranslates()
    {
        TiedPage page;
        // The constructor has already called retranslate() once, so the test counts from here and
        // not from zero.
        const int before = page.retranslations;
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns and doesn't take ownership, so the
        // event can live on the stack.
        QCoreApplication::sendEvent(&page, &change);
        QCOMPARE(page.retranslations, before + 1);
    }
};

MV_TEST_MAIN(TestSlotBinder)
#include "tst_slotbinder.moc"
