// The memory page and the memory-size sheet: what each emulator is shown of a game (and that
// showing stores nothing), what each control stores, the reset behind its question, the Alt key's
// button, and the choices behind them as plain tables.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "emulator/ConfFixtures.h"
#include "mainwindow/PageHostWidget.h"
#include "platform/ModifierKeys.h"
#include "settings/memory/MemoryChoices.h"
#include "settings/memory/MemoryPage.h"
#include "settings/memory/MemsizeSheet.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/UpDownArrows.h"

namespace {

// The slot lies inside the 30 slots and below the game count of 20 that setUpGame sets, and so
// does the next slot, 16, which the undo test uses as its second game.
constexpr qint64 kGame = 15;

// Turns the short names in the data tables into emulator facts, so that rows stay readable. A name
// not listed gives 0.74, which is how "0.74" itself is served; a misspelt name would therefore run
// as 0.74 without a word.
EmulatorFacts factsNamed(const QString &name)
{
    if (name == QLatin1String("0.72"))
        return conftest::facts("DOSBox", 72, "72", "", "2008");
    if (name == QLatin1String("0.63"))
        return conftest::facts("DOSBox", 63, "63", "", "2004");
    if (name == QLatin1String("DbxExec"))
        return conftest::dosboxX2022();
    if (name == QLatin1String("Dbx"))
        return conftest::facts("Dbx", 84, "84", "", "2022");
    if (name == QLatin1String("Staging"))
        return conftest::staging080();
    if (name == QLatin1String("Boxer"))
        return conftest::facts("Boxer", 74, "74", "", "2015");
    return conftest::dosbox074();
}

// What a test puts into the game before the page sees it. Each test changes just the members it is
// about. The defaults are values the page shows unchanged on 0.74, with loadfix off.
struct Stored
{
    qint64 size = 63;
    QString ems = QStringLiteral("true");
    bool useLoadfix = false;
    qint64 loadfix = 64;
    // Index 0 is XMS and 1 is EMS, the order of the check boxes MemCb0 to MemCb2. EMS is also held
    // as a word in ems, and the page has to keep the two in step when the user changes either.
    std::array<bool, 3> switches {true, true, true};
};

// Starts from a fresh App, so nothing stored by an earlier row leaks into this one.
void setUpGame(const Stored &stored)
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = 20;
    GameSlot &g = App.Games[kGame];
    g.GameTitle = QStringLiteral("Ultima VII");
    g.Memsize = stored.size;
    g.MemEmsStr = stored.ems;
    g.UseLoadfix = stored.useLoadfix;
    g.Loadfix = stored.loadfix;
    g.MemVar = stored.switches;
    // Set last, as the mark to watch: a control that stores something turns it false, and merely
    // showing the game must leave it true.
    App.GamesHasBeenSaved = true;
}

// Finds a control by its object name and its type together, so asking for a QWidget finds a
// control of whatever widget class under that name. The warning puts the missing name in the log,
// which a null result alone would not tell.
template<class T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// A check box takes clicks on its box and caption only: click its box.
void click(QWidget &parent, const char *name)
{
    // Taken as the common button base, so that push buttons, tool buttons and check boxes go
    // through one helper.
    QAbstractButton *button = child<QAbstractButton>(parent, name);
    if (qobject_cast<QCheckBox *>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// A language whose unit of memory is a long word.
class LongerUnit : public QTranslator
{
public:
    // A translator with no file loaded counts as empty, and installTranslator sends no
    // LanguageChange event for an empty one. Saying false here is what makes the widgets hear of
    // the new language.
    bool isEmpty() const override { return false; }
    // Translates just the unit "MB" in the context "MemTexts". The null string for everything else
    // tells Qt that there is no translation here, so other texts keep their source wording.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, "MemTexts") == 0 && qstrcmp(sourceText, "MB") == 0
            ? QStringLiteral("Megabytes")
            : QString();
    }
};

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data where there is one. A failed check returns from the current function, so later lines may
// count on earlier ones having held.
class TestMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, also after a failed one, so that an Alt key forced
    // down in one test is not still down in the next.
    void cleanup() { platform::setOptionKeyForTesting(std::nullopt); }

    // The rows sit at the ends of each emulator's range, where an arrow must do nothing, and at
    // the steps next to them. Position 6 is the last for 0.74 and Staging, while Dbx and DbxExec
    // go on to 11.
    void arrowsStopAtTheSlidersRange_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("up");
        QTest::addColumn<qint64>("stored"); // -1: nothing
        QTest::newRow("down at 0") << "0.74" << 0 << false << qint64(-1);
        QTest::newRow("down at 1") << "0.74" << 1 << false << qint64(1);
        // The step after 32 MB is 63, not 64, so the sizes can't be worked out by doubling; they
        // have to come from the table of steps.
        QTest::newRow("up at 5 gives 63") << "0.74" << 5 << true << qint64(63);
        QTest::newRow("0.74 up at 6") << "0.74" << 6 << true << qint64(-1);
        QTest::newRow("Dbx up at 6") << "Dbx" << 6 << true << qint64(96);
        QTest::newRow("DbxExec up at 6") << "DbxExec" << 6 << true << qint64(96);
        QTest::newRow("DbxExec down at 7") << "DbxExec" << 7 << false << qint64(63);
        QTest::newRow("DbxExec up at 11") << "DbxExec" << 11 << true << qint64(-1);
        QTest::newRow("Staging up at 6") << "Staging" << 6 << true << qint64(-1);
    }
    void arrowsStopAtTheSlidersRange()
    {
        QFETCH(QString, emulator);
        QFETCH(int, position);
        QFETCH(bool, up);
        QFETCH(qint64, stored);
        // The arrow starts from a slider position, not from a size in MB, and the answer is empty
        // when there is no step that way. For example, position 6 going up gives 96 for Dbx but
        // nothing for 0.74.
        const auto size = settings::memsizeAfterArrow(position, up, factsNamed(emulator));
        QCOMPARE(size.value_or(-1), stored);
    }

    // An amount that is too large is cut to 64120, while zero, negative numbers and text that
    // isn't a plain number are refused, which leaves the caller to keep the old amount.
    void loadfixAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("taken"); // -1: refused
        QTest::newRow("64") << "64" << qint64(64);
        QTest::newRow("1") << "1" << qint64(1);
        QTest::newRow("above the largest") << "70000" << qint64(64120);
        // This number doesn't fit in a qint64, so a plain conversion would fail and look like bad
        // text. It must still count as too large and give 64120.
        QTest::newRow("many digits") << "99999999999999999999999" << qint64(64120);
        QTest::newRow("0") << "0" << qint64(-1);
        QTest::newRow("negative") << "-5" << qint64(-1);
        QTest::newRow("letters") << "12ab" << qint64(-1);
        QTest::newRow("blank inside") << "1 2" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void loadfixAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, taken);
        QCOMPARE(settings::typedLoadfix(typed).value_or(-1), taken);
    }

    // The arrows move by one and stay within 1 to 64120. At either end they give the same amount
    // back, unlike the size arrows, which give an empty answer.
    void loadfixArrows()
    {
        QCOMPARE(settings::loadfixAfterArrow(1, false), qint64(1));
        QCOMPARE(settings::loadfixAfterArrow(64, false), qint64(63));
        QCOMPARE(settings::loadfixAfterArrow(64119, true), qint64(64120));
        QCOMPARE(settings::loadfixAfterArrow(64120, true), qint64(64120));
    }

    // Every size the page and the sheet offer plain DOSBox, and the EMS switch, reach 0.74-3 as
    // they are.
    void everyChoiceIsTakenBy074()
    {
        const EmulatorFacts facts = conftest::dosbox074();
        // Runs over slider positions 0 to 6, so a step added to plain DOSBox's range is tested
        // here without a change to the loop.
        for (int p = 0; p <= settings::largestMemsizePosition(facts); ++p) {
            QString value = QString::number(settings::memsizeSteps().at(p));
            // The value is handed over as a variable that the call could rewrite to fit the
            // emulator. Comparing it afterwards proves that it was taken as it stood, not just
            // accepted after a change.
            QVERIFY(core::fitConfValue(facts, "dosbox", "memsize", value));
            QCOMPARE(value, QString::number(settings::memsizeSteps().at(p)));
        }
        // Pins the range itself; without it the loop above would also pass if it covered fewer
        // sizes.
        QCOMPARE(settings::largestMemsizePosition(facts), 6);
        // As 0.74 takes no EMS word, true and false are the values to try for ems, just as for xms
        // and umb.
        QVERIFY(!core::emsTakesWord(facts));
        for (const char *key : {"xms", "ems", "umb"}) {
            for (const char *word : {"true", "false"}) {
                QString value = QLatin1String(word);
                QVERIFY(core::fitConfValue(facts, "dos", QLatin1String(key), value));
                QCOMPARE(value, QLatin1String(word));
            }
        }
    }

    // Each row pairs what is stored with what must be seen. The stored values are often ones the
    // emulator or the slider can't show, such as 96 MB on 0.74, because those tempt a page to
    // write back a corrected value.
    void pageShowsAndStoresNothing_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("ems");
        QTest::addColumn<qint64>("loadfix");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<bool>("emsWordForm");
        // Rows of the EMS popup: 0 is "true", 1 "emsboard", 2 "emm386", 3 the separator and 4
        // "false". A word the page doesn't know, such as "x", shows as row 4, and an empty one on
        // Staging as row 1.
        QTest::addColumn<int>("emsRow");
        QTest::addColumn<QString>("field");
        // The value stands beside the slider; what DOSBox-X takes is a note under it.
        const QString dbx = QStringLiteral(" MB");
        QTest::newRow("0.74 96 MB cut") << "0.74" << qint64(96) << "true" << qint64(64) << 6 << 6
                                        << "63 MB" << false << 0 << "64";
        QTest::newRow("DbxExec 96 MB") << "DbxExec" << qint64(96) << "emm386" << qint64(64) << 7
                                       << 11 << "96" + dbx << true << 2 << "64";
        QTest::newRow("Dbx 128 MB kept") << "Dbx" << qint64(128) << "false" << qint64(64) << 8 << 11
                                         << "128" + dbx << true << 4 << "64";
        QTest::newRow("Staging 32 MB") << "Staging" << qint64(32) << "emsboard" << qint64(100) << 5
                                       << 6 << "32 MB" << true << 1 << "100";
        // 48 MB lies between the steps 32 and 63. The slider stands at the upper one, position 6,
        // but the text still gives the true 48 MB.
        QTest::newRow("0.72 size between steps") << "0.72" << qint64(48) << "true" << qint64(64)
                                                 << 6 << 6 << "48 MB" << false << 0 << "64";
        // A size of 0 is shown as 16 MB and a loadfix of 0 as 64, in place of amounts no game
        // could run with.
        QTest::newRow("0.74 no size, loadfix 0") << "0.74" << qint64(0) << "true" << qint64(0) << 4
                                                 << 6 << "16 MB" << false << 0 << "64";
        // Both values are past their limits: the size is cut to 63 MB, the largest for 0.74, and
        // the loadfix amount to 64120.
        QTest::newRow("0.74 size 5000, loadfix huge")
            << "0.74" << qint64(5000) << "true" << qint64(99999) << 6 << 6 << "63 MB" << false << 0
            << "64120";
        QTest::newRow("DbxExec size 5000") << "DbxExec" << qint64(5000) << "x" << qint64(64) << 11
                                           << 11 << "512" + dbx << true << 4 << "64";
        QTest::newRow("0.63 unknown word")
            << "0.63" << qint64(16) << "x" << qint64(64) << 4 << 6 << "16 MB" << true << 4 << "64";
        QTest::newRow("Staging empty word") << "Staging" << qint64(16) << "" << qint64(64) << 4 << 6
                                            << "16 MB" << true << 1 << "64";
        // The check box form is in use here, yet the hidden popup still follows the stored word
        // and stands at row 2.
        QTest::newRow("Boxer check box") << "Boxer" << qint64(16) << "emm386" << qint64(64) << 4
                                         << 6 << "16 MB" << false << 2 << "64";
    }
    void pageShowsAndStoresNothing()
    {
        QFETCH(QString, emulator);
        QFETCH(qint64, size);
        QFETCH(QString, ems);
        QFETCH(qint64, loadfix);
        QFETCH(int, position);
        QFETCH(int, maximum);
        QFETCH(QString, sizeText);
        QFETCH(bool, emsWordForm);
        QFETCH(int, emsRow);
        QFETCH(QString, field);
        Stored stored;
        stored.size = size;
        stored.ems = ems;
        stored.loadfix = loadfix;
        // EMS is off here whatever the row's word is, so the test can tell whether the check box
        // follows the switch or the word.
        stored.switches = {true, false, true};
        setUpGame(stored);
        // A copy of the whole slot, so the comparison at the end also catches a change to a member
        // this test doesn't name.
        const GameSlot before = App.Games[kGame];
        // Set up before the page exists, so that a signal sent while the page is built or filled
        // is counted too.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        settings::MemoryPage page;
        // isVisible is false for a control whose window isn't shown, so the page has to be on
        // screen before the visibility checks below mean anything.
        page.show();
        page.showSlot(kGame, factsNamed(emulator));

        QCOMPARE(child<QSlider>(page, "MemSlider")->value(), position);
        QCOMPARE(child<QSlider>(page, "MemSlider")->maximum(), maximum);
        QCOMPARE(child<QLabel>(page, "MemSubLabel0")->text(), sizeText);
        // The prefix covers both "Dbx" and "DbxExec", the two names for which the slider reaches
        // 512 MB.
        const bool dbxNote = emulator.startsWith(QLatin1String("Dbx"));
        QCOMPARE(child<QLabel>(page, "MemSizeNote")->isVisible(), dbxNote);
        if (dbxNote)
            QCOMPARE(child<QLabel>(page, "MemSizeNote")->text(),
                     QStringLiteral("(DOSBox-X supports up to 512\u00A0MB)"));
        QCOMPARE(child<QCheckBox>(page, "MemCb1")->isVisible(), !emsWordForm);
        QCOMPARE(child<QComboBox>(page, "MemPopup")->isVisible(), emsWordForm);
        QCOMPARE(child<QLabel>(page, "MemLabel6")->isVisible(), emsWordForm);
        QCOMPARE(child<QComboBox>(page, "MemPopup")->currentIndex(), emsRow);
        QCOMPARE(child<QLineEdit>(page, "MemField")->text(), field);
        // Loadfix is off in these rows, so its field, arrows and unit label are greyed, while
        // MemLabel3 stays enabled.
        QVERIFY(!child<QLineEdit>(page, "MemField")->isEnabled());
        QVERIFY(!child<QWidget>(page, "MemUpDown1")->isEnabled());
        QVERIFY(!child<QLabel>(page, "MemSubLabel1")->isEnabled());
        QVERIFY(child<QLabel>(page, "MemLabel3")->isEnabled());
        QVERIFY(child<QCheckBox>(page, "MemCb0")->isChecked());
        // Unchecked even in rows whose word is "true" or "emm386": the box shows the switch.
        QVERIFY(!child<QCheckBox>(page, "MemCb1")->isChecked());
        QVERIFY(child<QCheckBox>(page, "MemCb2")->isChecked());
        QCOMPARE(child<QLabel>(page, "MemLabel0")->text(),
                 QStringLiteral("Memory amount allocated to 'Ultima VII':"));

        QCOMPARE(App.Games[kGame], before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);
    }

    // One user action per row, with the whole expected result. The columns repeat the stored
    // values wherever the action must not touch them, so a side effect on another member fails the
    // row.
    void userActionStores_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("ems");
        QTest::addColumn<bool>("emsOn");
        QTest::addColumn<bool>("xmsOn");
        QTest::addColumn<bool>("useLoadfix");
        QTest::addColumn<qint64>("loadfix");
        // Stored before: 96 MB, "emm386", all on, loadfix off with 500 kB.
        QTest::newRow("slider to 0")
            << "0.74"
            << "slider 0" << qint64(1) << "emm386" << true << true << false << qint64(500);
        QTest::newRow("slider to 11 DbxExec")
            << "DbxExec"
            << "slider 11" << qint64(512) << "emm386" << true << true << false << qint64(500);
        // The stored 96 is shown as 63, the last step on 0.74. Up has nowhere to go, and the press
        // must not store the cut 63 in place of the 96.
        QTest::newRow("size up at 63 on 0.74 keeps 96")
            << "0.74"
            << "MemUpDown0Up" << qint64(96) << "emm386" << true << true << false << qint64(500);
        // The step counts from the position shown, not from the stored size: 96 stands at position
        // 6, and one down is position 5, which is 32 MB.
        QTest::newRow("size down from the cut 63")
            << "0.74"
            << "MemUpDown0Down" << qint64(32) << "emm386" << true << true << false << qint64(500);
        QTest::newRow("size up DbxExec")
            << "DbxExec"
            << "MemUpDown0Up" << qint64(128) << "emm386" << true << true << false << qint64(500);
        QTest::newRow("loadfix on")
            << "0.74"
            << "MemLfCb" << qint64(96) << "emm386" << true << true << true << qint64(500);
        QTest::newRow("loadfix up")
            << "0.74"
            << "MemUpDown1Up" << qint64(96) << "emm386" << true << true << true << qint64(501);
        QTest::newRow("loadfix down")
            << "0.74"
            << "MemUpDown1Down" << qint64(96) << "emm386" << true << true << true << qint64(499);
        QTest::newRow("loadfix typed")
            << "0.74"
            << "type 1200" << qint64(96) << "emm386" << true << true << true << qint64(1200);
        QTest::newRow("loadfix typed too much")
            << "0.74"
            << "type 70000" << qint64(96) << "emm386" << true << true << true << qint64(64120);
        // Typed key by key into the field, this ends as 12, although typedLoadfix refuses the
        // string "12ab" as a whole.
        QTest::newRow("loadfix letters")
            << "0.74"
            << "type 12ab" << qint64(96) << "emm386" << true << true << true << qint64(12);
        // Zero is refused, so the stored 500 stays, and the field has to go back to showing 500 as
        // well.
        QTest::newRow("loadfix 0")
            << "0.74"
            << "type 0" << qint64(96) << "emm386" << true << true << true << qint64(500);
        QTest::newRow("xms off") << "0.74"
                                 << "MemCb0" << qint64(96) << "emm386" << true << false << false
                                 << qint64(500);
        QTest::newRow("ems off") << "0.74"
                                 << "MemCb1" << qint64(96) << "false" << false << true << false
                                 << qint64(500);
        // Switching EMS off overwrites "emm386" with "false", so switching it on again can only
        // give the plain "true"; the earlier word doesn't come back.
        QTest::newRow("ems off and on")
            << "0.74"
            << "MemCb1 twice" << qint64(96) << "true" << true << true << false << qint64(500);
        QTest::newRow("popup emsboard")
            << "DbxExec"
            << "popup 1" << qint64(96) << "emsboard" << true << true << false << qint64(500);
        QTest::newRow("popup false")
            << "DbxExec"
            << "popup 4" << qint64(96) << "false" << false << true << false << qint64(500);
        // Row 3 is the line between the choices and stands for no word, so picking it must leave
        // the slot alone.
        QTest::newRow("popup separator")
            << "DbxExec"
            << "popup 3" << qint64(96) << "emm386" << true << true << false << qint64(500);
    }
    void userActionStores()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, action);
        QFETCH(qint64, size);
        QFETCH(QString, ems);
        QFETCH(bool, emsOn);
        QFETCH(bool, xmsOn);
        QFETCH(bool, useLoadfix);
        QFETCH(qint64, loadfix);
        Stored stored;
        stored.size = 96;
        stored.ems = QStringLiteral("emm386");
        stored.loadfix = 500;
        setUpGame(stored);
        settings::MemoryPage page;
        page.show();
        page.showSlot(kGame, factsNamed(emulator));
        // Made after showSlot, so it counts just what the user's action sends.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        const QStringList words = action.split(QLatin1Char(' '));
        // The loadfix field and arrows are disabled while loadfix is off, as it is in the stored
        // game. These actions switch it on first, which is why their rows expect useLoadfix to be
        // true.
        const bool loadfixAction = action.startsWith(QLatin1String("type"))
            || action.startsWith(QLatin1String("MemUpDown1"));
        if (loadfixAction)
            click(page, "MemLfCb");
        auto *field = child<QLineEdit>(page, "MemField");
        if (words[0] == QLatin1String("slider")) {
            child<QSlider>(page, "MemSlider")->setValue(words[1].toInt());
        } else if (words[0] == QLatin1String("type")) {
            field->setFocus();
            // With the old 500 selected, the first key replaces it; otherwise 1200 would be added
            // to the digits already there.
            field->selectAll();
            QTest::keyClicks(field, words[1]);
            // Sent by hand, because the test neither presses Enter nor moves the focus away, the
            // two things that make a line edit report the end of editing.
            Q_EMIT field->editingFinished();
            // The field must show the amount that was stored, not the text typed: 70000 reads
            // 64120 afterwards.
            QCOMPARE(field->text(), QString::number(loadfix));
        } else if (words[0] == QLatin1String("popup")) {
            auto *popup = child<QComboBox>(page, "MemPopup");
            popup->setCurrentIndex(words[1].toInt());
            // setCurrentIndex doesn't send activated, which Qt keeps for a choice made by the
            // user, so the test sends it to stand for the click.
            Q_EMIT popup->activated(words[1].toInt());
        } else {
            click(page, words[0].toLatin1().constData());
            if (words.size() > 1)
                click(page, words[0].toLatin1().constData());
        }

        const GameSlot &g = App.Games[kGame];
        QCOMPARE(g.Memsize, size);
        QCOMPARE(g.MemEmsStr, ems);
        QCOMPARE(g.MemVar[1], emsOn);
        QCOMPARE(g.MemVar[0], xmsOn);
        QCOMPARE(g.MemVar[2], true);
        QCOMPARE(g.UseLoadfix, useLoadfix);
        QCOMPARE(g.Loadfix, loadfix);
        // Worked out from the expected values. The loadfix amount needs no mention, because the
        // rows that change it also switch loadfix on, and EMS goes off just where the word becomes
        // "false".
        const bool storesNothing
            = size == 96 && ems == QLatin1String("emm386") && xmsOn && !useLoadfix;
        // Both ways of noticing a change have to agree: a signal is sent and the saved mark
        // cleared if something was stored, and neither happens if nothing was.
        QCOMPARE(changed.isEmpty(), storesNothing);
        QCOMPARE(App.GamesHasBeenSaved, storesNothing);
        for (const QList<QVariant> &signal : changed)
            QCOMPARE(signal.at(0).toLongLong(), kGame);
        // The typing rows have already compared the field with the stored amount, and the loadfix
        // arrows change it, so 500 is expected for the other actions only.
        if (!loadfixAction)
            QCOMPARE(field->text(), QStringLiteral("500"));
        QCOMPARE(field->isEnabled(), useLoadfix);
    }

    // The amount's steps to undo belong to the game they were typed in: another game whose amount
    // reads the same shows it afresh, and Ctrl+Z there brings none of the first one's typing into
    // it, nor stores it.
    void loadfixUndoStaysWithItsGame()
    {
        constexpr qint64 kOther = kGame + 1;
        Stored stored;
        stored.useLoadfix = true;
        setUpGame(stored);
        // A full copy, so both games read 64. A page that refills the field only when its text
        // differs would pass over this switch and keep the first game's undo steps.
        App.Games[kOther] = App.Games[kGame];
        settings::MemoryPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.showSlot(kGame, factsNamed(QStringLiteral("0.74")));
        auto *field = child<QLineEdit>(page, "MemField");
        QVERIFY(field->isEnabled());
        field->setFocus();
        // Puts the cursor behind the digits without selecting them, so the next key is added to
        // the amount instead of replacing it.
        field->end(false);
        // 64 becomes 641 and then 64 again: the amount is back where it was, but the field now
        // holds undo steps for the other game to inherit.
        QTest::keyClick(field, Qt::Key_1);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(App.Games[kGame].Loadfix, qint64(64));

        page.showSlot(kOther, factsNamed(QStringLiteral("0.74")));
        QCOMPARE(field->text(), QStringLiteral("64"));
        QVERIFY(!field->isUndoAvailable());
        // If a step had survived, this would bring 641 or part of it into the second game's field,
        // and perhaps into its slot.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("64"));
        QCOMPARE(App.Games[kOther].Loadfix, qint64(64));
        QCOMPARE(App.Games[kGame].Loadfix, qint64(64));
    }

    void resetAsksFirst_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("ems");
        // The EMS word that a reset gives depends on the emulator: "true" where EMS is a check
        // box, "emsboard" on DbxExec.
        QTest::newRow("0.74 confirmed") << "0.74" << true << "true";
        QTest::newRow("DbxExec confirmed") << "DbxExec" << true << "emsboard";
        QTest::newRow("0.74 cancelled") << "0.74" << false << "emm386";
    }
    void resetAsksFirst()
    {
        QFETCH(QString, emulator);
        QFETCH(bool, confirm);
        QFETCH(QString, ems);
        Stored stored;
        // Each value differs from what the reset gives, so none of the checks at the end can pass
        // because the value was right beforehand.
        stored.size = 8;
        stored.ems = QStringLiteral("emm386");
        stored.useLoadfix = true;
        stored.loadfix = 500;
        stored.switches = {false, false, false};
        setUpGame(stored);
        const GameSlot before = App.Games[kGame];
        settings::MemoryPage page;
        page.show();
        page.showSlot(kGame, factsNamed(emulator));
        click(page, "ResetBtn");
        // The click returns while the question is still open, so the sheet can be looked up and
        // answered from here.
        auto *question = page.findChild<ui::ResetSettingsSheet *>();
        QVERIFY(question);
        QCOMPARE(question->wording().title,
                 QStringLiteral("Do you want to reset this memory setting?"));
        // Asking alone changes nothing; the slot may change only once the question is accepted.
        QCOMPARE(App.Games[kGame], before);
        if (confirm)
            question->accept();
        else
            question->reject();

        const GameSlot &g = App.Games[kGame];
        if (!confirm) {
            QCOMPARE(g, before);
            return;
        }
        QCOMPARE(g.Memsize, qint64(63));
        QCOMPARE(g.UseLoadfix, false);
        QCOMPARE(g.Loadfix, qint64(64));
        // The extra brackets keep the commas inside the braces from being read as separate macro
        // arguments.
        QCOMPARE(g.MemVar, (std::array<bool, 3> {true, true, true}));
        QCOMPARE(g.MemEmsStr, ems);
        // The page has to show the reset too, not just store it: 63 MB is position 6, and the
        // field is greyed again because loadfix is now off.
        QCOMPARE(child<QSlider>(page, "MemSlider")->value(), 6);
        QCOMPARE(child<QLineEdit>(page, "MemField")->text(), QStringLiteral("64"));
        QVERIFY(!child<QLineEdit>(page, "MemField")->isEnabled());
    }

    void altShowsTheSizeButton()
    {
        setUpGame({});
        settings::MemoryPage page;
        page.show();
        page.showSlot(kGame, conftest::dosbox074());
        QVERIFY(child<QSlider>(page, "MemSlider")->isVisible());
        QVERIFY(!child<QPushButton>(page, "MemSizeBtn")->isVisible());

        // From here the page finds the key by itself, with no call from the test, which proves
        // that its regular look works. The button then takes the place of the slider, its label,
        // size text and arrows.
        platform::setOptionKeyForTesting(true);
        // The page looks every second while it shows.
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(page, "MemSizeBtn")->isVisible(), 2500);
        QVERIFY(!child<QSlider>(page, "MemSlider")->isVisible());
        QVERIFY(!child<QLabel>(page, "MemLabel1")->isVisible());
        QVERIFY(!child<QLabel>(page, "MemSubLabel0")->isVisible());
        QVERIFY(!child<QWidget>(page, "MemUpDown0")->isVisible());
        QSignalSpy requested(&page, &settings::MemoryPage::memsizeRequested);
        click(page, "MemSizeBtn");
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toLongLong(), kGame);

        platform::setOptionKeyForTesting(false);
        // Asks for the look at once instead of waiting up to a second for the next one.
        page.followOptionKey();
        QVERIFY(child<QSlider>(page, "MemSlider")->isVisible());
        QVERIFY(!child<QPushButton>(page, "MemSizeBtn")->isVisible());

        // A hidden page does not look: past the second a shown one looks in, it still shows the
        // slider.
        page.hide();
        // The key goes down while the page is hidden. The wait is longer than the one-second
        // interval, so a look that still ran would have swapped in the button by the time the page
        // is shown again.
        platform::setOptionKeyForTesting(true);
        QTest::qWait(1300);
        page.show();
        QVERIFY(!child<QPushButton>(page, "MemSizeBtn")->isVisible());
    }

    // The sheet follows the page's rules for a stored size it can't place: 96 on 0.74 is shown as
    // 63, and 48 stands at the step above but keeps its own text.
    void sheetOpensOnTheShownSize_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("sizeText");
        QTest::newRow("0.74 96 MB") << "0.74" << qint64(96) << 6 << "63 MB";
        QTest::newRow("DbxExec 96 MB") << "DbxExec" << qint64(96) << 7 << "96 MB";
        QTest::newRow("0.74 48 MB") << "0.74" << qint64(48) << 6 << "48 MB";
        QTest::newRow("0.74 1 MB") << "0.74" << qint64(1) << 0 << "1 MB";
    }
    void sheetOpensOnTheShownSize()
    {
        QFETCH(QString, emulator);
        QFETCH(qint64, stored);
        QFETCH(int, position);
        QFETCH(QString, sizeText);
        settings::MemsizeSheet sheet(QStringLiteral("Ultima VII"), stored, factsNamed(emulator));
        QCOMPARE(child<QSlider>(sheet, "Slider1")->value(), position);
        QCOMPARE(child<QLabel>(sheet, "MemsizeLabel2")->text(), sizeText);
        QCOMPARE(child<QLabel>(sheet, "MemsizeLabel0")->text(),
                 QStringLiteral("Memory amount allocated to 'Ultima VII':"));
        // Showing a cut size is not a choice. If 63 counted as edited here, OK would overwrite the
        // stored 96.
        QCOMPARE(sheet.value().edited, false);
    }

    // The size beside the slider keeps the room of the widest amount as the language shown writes
    // it, and takes it anew when the language changes: a longer unit is not cut at its end.
    void sizeKeepsRoomInTheLanguageShown()
    {
        // The sheet and the page are built before the translator is installed, so both have to
        // take their width anew on the language change rather than get it right from the start.
        settings::MemsizeSheet sheet(QStringLiteral("Ultima VII"), 512,
                                     factsNamed(QStringLiteral("DbxExec")));
        settings::MemoryPage page;
        LongerUnit longer;
        QCoreApplication::installTranslator(&longer);
        // Made after the translator and so run before it is destroyed, also when a check below
        // fails and leaves the function early.
        const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&longer); });
        // The application passes the language change on to its top-level widgets as posted events.
        // Delivering them here means the widths are up to date before they are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (QLabel *size :
             {child<QLabel>(sheet, "MemsizeLabel2"), child<QLabel>(page, "MemSubLabel0")}) {
            // 512 is the largest size on offer. The page must keep room for it although no game
            // has been shown on it.
            const QString widest = QStringLiteral("512 Megabytes");
            QVERIFY2(size->minimumWidth() >= size->fontMetrics().horizontalAdvance(widest),
                     qPrintable(size->objectName()));
        }
    }

    // The rows tell a press that changes the size from one that can't. At either end of the range,
    // and after a reset that is turned down, OK must still report the choice as not edited.
    void sheetArrowsAndReset_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<qint64>("chosen");
        QTest::addColumn<bool>("edited");
        QTest::newRow("down at 1 MB")
            << "0.74" << qint64(1) << QStringList {"Down"} << qint64(1) << false;
        QTest::newRow("up at 512 MB")
            << "DbxExec" << qint64(512) << QStringList {"Up"} << qint64(512) << false;
        QTest::newRow("up at 63 MB on 0.74")
            << "0.74" << qint64(63) << QStringList {"Up"} << qint64(63) << false;
        QTest::newRow("up from 32 MB")
            << "0.74" << qint64(32) << QStringList {"Up"} << qint64(63) << true;
        QTest::newRow("down from 96 MB")
            << "DbxExec" << qint64(96) << QStringList {"Down"} << qint64(63) << true;
        QTest::newRow("reset") << "DbxExec" << qint64(256) << QStringList {"reset"} << qint64(63)
                               << true;
        QTest::newRow("reset not confirmed")
            << "DbxExec" << qint64(256) << QStringList {"reset no"} << qint64(256) << false;
        // 48 MB isn't a step, but moving the slider to position 2 chooses that step's own size, 4
        // MB.
        QTest::newRow("slider") << "0.74" << qint64(48) << QStringList {"slider 2"} << qint64(4)
                                << true;
    }
    void sheetArrowsAndReset()
    {
        QFETCH(QString, emulator);
        QFETCH(qint64, stored);
        QFETCH(QStringList, presses);
        QFETCH(qint64, chosen);
        QFETCH(bool, edited);
        settings::MemsizeSheet sheet(QStringLiteral("Ultima VII"), stored, factsNamed(emulator));
        sheet.show();
        for (const QString &press : presses) {
            if (press == QLatin1String("Up") || press == QLatin1String("Down")) {
                // The arrow's object name is "UpDownArrows1" followed by the press. The characters
                // from qPrintable last only until the end of this statement, so the lookup stays
                // inside the call.
                QTest::mouseClick(
                    child<QToolButton>(sheet, qPrintable(QStringLiteral("UpDownArrows1") + press)),
                    Qt::LeftButton);
            } else if (press.startsWith(QLatin1String("slider"))) {
                child<QSlider>(sheet, "Slider1")->setValue(press.section(' ', 1).toInt());
            } else {
                // Handles both "reset" and "reset no": the button is the same and just the answer
                // to the question differs.
                click(sheet, "ResetBtn");
                auto *question = sheet.findChild<ui::ResetSettingsSheet *>();
                QVERIFY(question);
                if (press.endsWith(QLatin1String("no")))
                    question->reject();
                else
                    question->accept();
            }
        }
        QSignalSpy chosenSpy(&sheet, &settings::MemsizeSheet::chosen);
        click(sheet, "MemsizeBtn0");
        // OK reports once even when nothing was chosen; it is the edited mark in the choice that
        // tells the receiver whether to store the size.
        QCOMPARE(chosenSpy.count(), 1);
        const auto choice = chosenSpy.at(0).at(0).value<settings::MemsizeChoice>();
        QCOMPARE(choice.edited, edited);
        QCOMPARE(choice.size, chosen);
    }

    // The page's button opens the sheet over the main window on the game shown; only OK after a
    // choice stores, and the page then shows the new size.
    void sheetStoresOnOkOnly_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("ok after a choice") << "ok" << qint64(32);
        // The sheet shows 63 for the stored 96, so an OK that stored what it shows would lose 33
        // MB without the user having picked anything.
        QTest::newRow("ok without a choice keeps 96") << "ok untouched" << qint64(96);
        QTest::newRow("cancel") << "cancel" << qint64(96);
        QTest::newRow("esc") << "esc" << qint64(96);
        QTest::newRow("close") << "close" << qint64(96);
    }
    void sheetStoresOnOkOnly()
    {
        QFETCH(QString, ending);
        QFETCH(qint64, stored);
        Stored values;
        values.size = 96;
        setUpGame(values);
        // Here the emulator comes from App, not from factsNamed, so its name, version and build
        // are set to give 0.74, where 63 MB is the largest size.
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.dosboxversion[1] = QStringLiteral("74");
        App.DosbMbStr = core::BuildTag::MB6;
        QWidget window;
        ui::GamePage *page = mainwindow::createShellPage(mainwindow::ShellPage::Memory, &window);
        QVERIFY(page);
        page->setParent(&window);
        window.show();
        // setParent hides a widget that it moves to another parent, so the page is shown
        // explicitly.
        page->show();
        page->showSlot(kGame, core::currentEmulatorFacts());
        const GameSlot before = App.Games[kGame];
        platform::setOptionKeyForTesting(true);
        // Brings up the button at once rather than at the page's next look. The shell hands out
        // the general page type, hence the cast.
        static_cast<settings::MemoryPage *>(page)->followOptionKey();
        click(*page, "MemSizeBtn");
        // Looked up under the window, not under the page, because the sheet belongs to the main
        // window and blocks just that window.
        auto *sheet = window.findChild<settings::MemsizeSheet *>();
        QVERIFY(sheet);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(App.Games[kGame], before);
        // One press down from the cut 63 gives 32. It is made before cancel, esc and close as
        // well, so those rows prove that a real choice is thrown away.
        if (ending != QLatin1String("ok untouched"))
            QTest::mouseClick(child<QToolButton>(*sheet, "UpDownArrows1Down"), Qt::LeftButton);
        if (ending.startsWith(QLatin1String("ok"))) {
            click(*sheet, "MemsizeBtn0");
        } else if (ending == QLatin1String("cancel")) {
            click(*sheet, "MemsizeBtn1");
        } else if (ending == QLatin1String("esc")) {
            QTest::keyClick(sheet, Qt::Key_Escape);
        } else {
            sheet->close();
        }
        QCOMPARE(App.Games[kGame].Memsize, stored);
        // Only the row that ends in OK after a choice expects 32. There the page must have moved
        // to position 5 by itself; in the others the whole slot has to be as it was.
        if (stored == 32) {
            QCOMPARE(child<QSlider>(*page, "MemSlider")->value(), 5);
            QCOMPARE(child<QLabel>(*page, "MemSubLabel0")->text(), QStringLiteral("32 MB"));
        } else {
            QCOMPARE(App.Games[kGame], before);
        }
    }
};

MV_TEST_MAIN(TestMemory)
#include "tst_memory.moc"
