// The CPU page's dialogs: what each offers for an emulator, what it opens on (without storing),
// what the user's choices make of its working copy, and that only OK stores, only what was changed,
// at the game the page showed; the rules behind them as plain tables.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "common/RecordingSink.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "emulator/ConfFixtures.h"
#include "mainwindow/PageHostWidget.h"
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "settings/cpu/CpuPage.h"
#include "settings/cpu/CpuTypeDialog.h"
#include "settings/cpu/CpuTypeOffer.h"
#include "settings/cpu/CycleStepsDialog.h"
#include "settings/cpu/CyclesDialog.h"
#include "settings/cpu/CyclesMaximumDialog.h"
#include "settings/cpu/CyclesRules.h"
#include "ui/ResetSettingsSheet.h"

namespace {

// The slot that all the page tests use. setUpGame() makes room for 30 games and counts 20, so 15
// is in range for both.
constexpr qint64 kGame = 15;

// Looks facts up by the name in a data row. The table is built on the first call and kept. A name
// that is not in it gives default facts without a warning, unlike the helper of the same name in
// tst_cpu.cpp, which falls back to 0.74. Add a build here before a row uses it.
EmulatorFacts factsNamed(const QString &name)
{
    static const QHash<QString, EmulatorFacts> named = {
        {"0.72", conftest::facts("DOSBox", 72, "72", "", "2008")},
        {"0.73", conftest::facts("DOSBox", 73, "73", "", "2009")},
        {"0.74", conftest::dosbox074()},
        {"Staging", conftest::staging080()},
        {"Dbx", conftest::facts("Dbx", 84, "84", "", "2022")},
        {"Vadi", conftest::facts("Vadi", 74, "74", "", "2015")},
        {"DOSBox DBox-X", conftest::facts("DOSBox", 74, "74", "DBox-X", "2015")},
        {"DbxApp 2015", conftest::facts("DbxApp", 83, "83", "DBox-X", "2015")},
        {"DbxApp 2016", conftest::facts("DbxApp", 83, "83", "DBox-X", "2016")},
        {"DbxExec 2021", conftest::facts("DbxExec", 84, "84", "DBox-X", "2021")},
        {"DbxExec 2022", conftest::dosboxX2022()},
    };
    return named.value(name);
}

// findChild() also accepts subclasses of T, which lets click() look for a QAbstractButton and get
// a radio button, a check box or a push button. The warning names a missing control, as the null
// returned would otherwise tell little about which one it was.
template<class T> T *child(QWidget &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

void click(QWidget &parent, const QString &name)
{
    QAbstractButton *button = child<QAbstractButton>(parent, name);
    // Check boxes and radio buttons answer only to clicks on their indicator and label. In a wide
    // layout the middle of the widget can lie beyond the text, so the click goes near the left
    // edge, at half the height.
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// Types over the whole content of a field and then ends the edit. Typing an empty string sends no
// key at all, so an empty text needs the Backspace that deletes the selection.
void type(QLineEdit *field, const QString &text)
{
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // Sent by hand because the field itself reports the end of an edit on Return or when it loses
    // the focus, and neither happens here.
    Q_EMIT field->editingFinished();
}

// Returns a reference into App.Games, through which tests set further values before they show the
// page. It holds as long as the list is not resized, so call this first and keep the reference for
// the one test.
GameSlot &setUpGame()
{
    resetAppForTesting();
    App.Games.resize(30);
    App.NumberOfGames = 20;
    GameSlot &g = App.Games[kGame];
    g.GameTitle = QStringLiteral("Wing Commander");
    g.CpuCore = QStringLiteral("auto");
    g.CpuType = QStringLiteral("auto");
    // The mode "value" makes the page show the button of the custom cycles dialog, CpuPushBtn2.
    // Tests that need another mode overwrite it.
    g.CpuCyclType = QStringLiteral("value");
    g.cpucycling = 12;
    g.MaxCpuCycles = 40;
    // The two steps differ from each other, so a dialog that mixed up its two fields would be
    // noticed.
    g.cycleup = 10;
    g.cycledown = 20;
    App.GamesHasBeenSaved = true;
    return g;
}

// Sets the emulator in App itself, not in a facts value. Call it before showCpuPage(), which asks
// core::currentEmulatorFacts() once and hands the answer to the page.
void chooseEmulator(const QString &variant, const QString &version, const QString &tag,
                    const QString &year)
{
    App.CurrentDOSbName = core::parseVariant(variant);
    App.dosboxversion[1] = version;
    App.DosbMbStr = core::parseBuildTag(tag);
    App.dbCreationdate = year;
}

// The CPU page as the main window makes it, shown in `window` with the game for the emulator
// chosen.
ui::GamePage *showCpuPage(QWidget &window)
{
    // The page comes from the main window's own factory, not from its constructor, so a press on
    // one of its buttons opens the dialog as in the program. The tests then find that dialog among
    // the children of the window.
    ui::GamePage *page = mainwindow::createShellPage(mainwindow::ShellPage::Cpu, &window);
    // The window now owns the page and deletes it when the test ends. Changing the parent also
    // hides a widget, hence the show() of the page after that of the window.
    page->setParent(&window);
    window.show();
    page->show();
    page->showSlot(kGame, core::currentEmulatorFacts());
    return page;
}

} // namespace

// The tests work at three levels. Plain rules such as cpuTypeOffer() and openingCycles() are
// called directly; single dialogs are built on a stored value or a slot of their own and read
// through value(); and the remaining tests go through showCpuPage(), press the page's button and
// compare App.Games before and after. In that last group setUpGame() and chooseEmulator() have to
// run before the page is shown, and the slot must stay equal to its copy until the dialog is ended
// with OK.
class TestCpuDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each build is offered its own types, and the pages show exactly those.
    void typeOfferByEmulator_data()
    {
        QTest::addColumn<QString>("emulator");
        // Three digits, one for each variant in the order given, 1 for offered. "110" offers 386
        // and 386_prefetch but not 386_slow, and "001" in the 486 column offers 486_slow alone.
        QTest::addColumn<QString>("offered386"); // of 386, prefetch, slow
        QTest::addColumn<bool>("only486Slow");
        QTest::addColumn<QString>("offered486"); // of 486, prefetch, slow
        QTest::addColumn<QStringList>("pentiumRows");
        QTest::addColumn<bool>("weitek");
        const QStringList slowOnly = {"pentium_slow"};
        QTest::newRow("0.74") << "0.74"
                              << "111" << true << "001" << slowOnly << false;
        QTest::newRow("Staging") << "Staging"
                                 << "111" << true << "001" << slowOnly << false;
        QTest::newRow("Dbx") << "Dbx"
                             << "110" << true << "001" << slowOnly << false;
        QTest::newRow("Vadi") << "Vadi"
                              << "110" << false << "100" << QStringList {"pentium", "pentium_mmx"}
                              << false;
        QTest::newRow("DOSBox DBox-X")
            << "DOSBox DBox-X"
            << "110" << false << "100" << QStringList {"pentium", "pentium_mmx"} << false;
        QTest::newRow("DbxApp 2016")
            << "DbxApp 2016"
            << "110" << false << "110" << QStringList {"pentium", "pentium_mmx", "pentium_slow"}
            << true;
        QTest::newRow("DbxExec 2021")
            << "DbxExec 2021"
            << "110" << false << "110" << QStringList {"pentium", "pentium_mmx", "pentium_slow"}
            << true;
        QTest::newRow("DbxApp 2015")
            << "DbxApp 2015"
            << "110" << false << "110" << QStringList {"pentium", "pentium_mmx", "pentium_slow"}
            << true;
        // The longest list. The order of the Pentium rows counts, as they are compared as a list,
        // and typeDialogChoices() picks pentium_iii by its place in it.
        QTest::newRow("DbxExec 2022")
            << "DbxExec 2022"
            << "110" << false << "110"
            << QStringList {"pentium", "pentium_mmx", "pentium_slow", "pentium_ii", "pentium_iii"}
            << true;
    }
    void typeOfferByEmulator()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, offered386);
        QFETCH(bool, only486Slow);
        QFETCH(QString, offered486);
        QFETCH(QStringList, pentiumRows);
        QFETCH(bool, weitek);
        const EmulatorFacts facts = factsNamed(emulator);
        const settings::CpuTypeOffer offer = settings::cpuTypeOffer(facts);
        // Turns the three flags into the digits used by the data rows: true, true, false becomes
        // "110". A failure then prints both strings.
        const auto bits = [](const std::array<bool, 3> &a) {
            return QString::number(a[0]) + QString::number(a[1]) + QString::number(a[2]);
        };
        QVERIFY(offer.supported);
        QCOMPARE(bits(offer.offered386), offered386);
        QCOMPARE(offer.only486Slow, only486Slow);
        QCOMPARE(bits(offer.offered486), offered486);
        QCOMPARE(offer.pentiumRows, pentiumRows);
        // Has no column of its own, since it follows from the rows: it must be true exactly when
        // pentium_slow is the one entry.
        QCOMPARE(offer.onlyPentiumSlow, pentiumRows == QStringList {"pentium_slow"});
        QCOMPARE(offer.weitek, weitek);
        // What the pages offer is the emulator's list: the dialog, the adaptation and the writer
        // agree.
        QStringList onPages = {QStringLiteral("auto")};
        // Rebuilds the list of types from what the pages would offer; index i means the same
        // variant in the flags and in types386(). For 0.74 this gives auto, 386, 386_prefetch,
        // 386_slow, 486_slow and pentium_slow.
        for (std::size_t i = 0; i < 3; ++i) {
            if (offer.offered386[i])
                onPages << settings::types386().at(qsizetype(i));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (offer.offered486[i])
                onPages << settings::types486().at(qsizetype(i));
        }
        onPages << offer.pentiumRows;
        QStringList listed = core::cpuTypes(facts);
        // Both lists are sorted because only their content has to agree. A type missing on one
        // side or listed twice still makes them differ.
        onPages.sort();
        listed.sort();
        QCOMPARE(onPages, listed);
    }

    void noTypesBefore073()
    {
        const settings::CpuTypeOffer offer = settings::cpuTypeOffer(factsNamed("0.72"));
        QVERIFY(!offer.supported);
        QCOMPARE(offer.note,
                 QStringLiteral("DOSBox versions before 0.73 do not support CPU type settings."));
        // 0.73 is the first version on the other side of the limit. The blank at the end of the
        // note is part of the text compared.
        QCOMPARE(settings::cpuTypeOffer(factsNamed("0.73")).note,
                 QStringLiteral("This CPU type setting doesn't offer further options. "));
        // Even with a variant stored, the dialog opens on page 0 and its working value is auto,
        // since this version has no type to offer.
        settings::CpuTypeDialog dialog(QStringLiteral("386_slow"), false, factsNamed("0.72"));
        QCOMPARE(dialog.page(), 0);
        QCOMPARE(dialog.value().type, QStringLiteral("auto"));
    }

    // The dialog opens on the page of the type as the emulator takes it, with that type chosen.
    void typeDialogOpensOnTheShownType_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        // Page 0 belongs to auto, 1 to the 386 types, 2 to the 486 types and 3 to the Pentium
        // types.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("checked"); // control chosen, or "" for none
        QTest::newRow("0.74 386") << "0.74"
                                  << "386" << 1 << "386"
                                  << "Cpu386Radio0";
        QTest::newRow("0.74 386_prefetch") << "0.74"
                                           << "386_prefetch" << 1 << "386_prefetch"
                                           << "Cpu386Radio1";
        // Where 0.74 offers a single type of the family, a check box stands for it in place of the
        // radio buttons. The stored 486 is shown as 486_slow.
        QTest::newRow("0.74 486 fixed slow") << "0.74"
                                             << "486" << 2 << "486_slow"
                                             << "CpuTypeCheckbox4";
        QTest::newRow("0.74 pentium_mmx fixed slow") << "0.74"
                                                     << "pentium_mmx" << 3 << "pentium_slow"
                                                     << "CpuTypeCheckbox5";
        QTest::newRow("0.74 auto") << "0.74"
                                   << "auto" << 0 << "auto"
                                   << "";
        QTest::newRow("0.74 unknown") << "0.74"
                                      << "z80" << 0 << "auto"
                                      << "";
        QTest::newRow("Vadi 386_slow") << "Vadi"
                                       << "386_slow" << 1 << "386"
                                       << "Cpu386Radio0";
        QTest::newRow("Vadi 486_prefetch") << "Vadi"
                                           << "486_prefetch" << 2 << "486"
                                           << "Cpu486Radio0";
        QTest::newRow("DbxApp 2016 486_slow") << "DbxApp 2016"
                                              << "486_slow" << 2 << "486"
                                              << "Cpu486Radio0";
        // The same stored type opens differently by build. The 2021 one has no pentium_iii and
        // shows pentium in its list, while the 2022 one has it and uses another list, PentiumDbx2.
        QTest::newRow("DbxExec 2021 pentium_iii") << "DbxExec 2021"
                                                  << "pentium_iii" << 3 << "pentium"
                                                  << "PentiumDbx1";
        QTest::newRow("DbxExec 2022 pentium_iii") << "DbxExec 2022"
                                                  << "pentium_iii" << 3 << "pentium_iii"
                                                  << "PentiumDbx2";
        QTest::newRow("Dbx 486") << "Dbx"
                                 << "486" << 2 << "486_slow"
                                 << "CpuTypeCheckbox4";
    }
    void typeDialogOpensOnTheShownType()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(int, page);
        QFETCH(QString, shown);
        QFETCH(QString, checked);
        settings::CpuTypeDialog dialog(stored, false, factsNamed(emulator));
        dialog.show();
        QCOMPARE(dialog.page(), page);
        QCOMPARE(dialog.value().type, shown);
        // Showing a stored type as its nearest one must not count as the user's choice. OK relies
        // on this to leave the stored type as it was.
        QVERIFY(!dialog.value().typeEdited);
        // The name of the expected control tells its kind: names with this prefix are lists, whose
        // current entry is compared, and the others are buttons, which must be checked. An empty
        // name means that nothing is to be chosen.
        if (checked.startsWith(QLatin1String("PentiumDbx"))) {
            auto *list = child<QComboBox>(dialog, checked);
            QVERIFY(list->isVisible());
            QCOMPARE(list->currentData().toString(), shown);
        } else if (!checked.isEmpty()) {
            auto *control = child<QAbstractButton>(dialog, checked);
            QVERIFY(control->isVisible());
            QVERIFY(control->isChecked());
        }
        // One button at most is chosen on the page.
        int chosen = 0;
        // Looks through the whole dialog, pages out of view included. None may be chosen as well,
        // as on the auto page or where a list or a check box holds the choice.
        for (QRadioButton *radio : dialog.findChildren<QRadioButton *>())
            chosen += radio->isChecked() ? 1 : 0;
        QVERIFY(chosen <= 1);
    }

    // Follows the working copy through four dialogs: radio buttons and the Weitek switch with OK,
    // the Pentium list, and two builds that differ in offering 386_slow.
    void typeDialogChoices()
    {
        settings::CpuTypeDialog dialog(QStringLiteral("486_prefetch"), false,
                                       factsNamed("DbxExec 2022"));
        dialog.show();
        QVERIFY(child<QCheckBox>(dialog, "WeitekCheckbox0")->isVisible());
        click(dialog, "Cpu486Radio0");
        QCOMPARE(dialog.value().type, QStringLiteral("486"));
        QVERIFY(child<QRadioButton>(dialog, "Cpu486Radio0")->isChecked());
        QVERIFY(!child<QRadioButton>(dialog, "Cpu486Radio1")->isChecked());
        // Both Weitek switches show the one value.
        click(dialog, "WeitekCheckbox0");
        QVERIFY(child<QCheckBox>(dialog, "WeitekCheckbox1")->isChecked());
        QVERIFY(child<QLabel>(dialog, "CpuSubtext5")->isEnabled());
        // OK reports the choice through this signal and the dialog stores nothing itself, so the
        // test needs neither a page nor a game.
        QSignalSpy chosen(&dialog, &settings::CpuTypeDialog::chosen);
        click(dialog, "KbdBtn0");
        QCOMPARE(chosen.count(), 1);
        const auto choice = chosen.at(0).at(0).value<settings::CpuTypeChoice>();
        // All three flags are true: the switch went from off to on, and both the type and the
        // switch were touched by the user.
        QCOMPARE(choice, (settings::CpuTypeChoice {"486", true, true, true}));

        settings::CpuTypeDialog pentium(QStringLiteral("pentium"), true,
                                        factsNamed("DbxExec 2022"));
        pentium.show();
        auto *list = child<QComboBox>(pentium, "PentiumDbx2");
        // Index 4 is the fifth of the rows this build offers: pentium, pentium_mmx, pentium_slow,
        // pentium_ii, pentium_iii.
        list->setCurrentIndex(4);
        // Setting the index from code does not send activated(), which a QComboBox sends for a
        // user's choice, so the signal is sent by hand.
        Q_EMIT list->activated(4);
        QCOMPARE(pentium.value().type, QStringLiteral("pentium_iii"));
        // This dialog was opened with the switch on. Choosing a type leaves the switch marked as
        // not edited.
        QVERIFY(!pentium.value().weitekEdited);

        settings::CpuTypeDialog plain(QStringLiteral("386"), false, factsNamed("0.74"));
        plain.show();
        // 0.74 has no Weitek switch, so the control is hidden although the dialog itself is shown.
        QVERIFY(!child<QCheckBox>(plain, "WeitekCheckbox1")->isVisible());
        QVERIFY(child<QRadioButton>(plain, "Cpu386Radio2")->isEnabled());
        click(plain, "Cpu386Radio2");
        QCOMPARE(plain.value().type, QStringLiteral("386_slow"));
        // Not shown, as isEnabled() can be asked of a hidden dialog. Vadi offers "110" of the 386
        // types, so the third button, 386_slow, is disabled.
        settings::CpuTypeDialog vadi(QStringLiteral("386"), false, factsNamed("Vadi"));
        QVERIFY(!child<QRadioButton>(vadi, "Cpu386Radio2")->isEnabled());
    }

    // The page's button opens the dialog over the window on the game shown; OK stores what the
    // user chose, and a type of another emulator shown as its nearest one stays when the user
    // chose nothing.
    void typeDialogStoresOnOkOnly_data()
    {
        QTest::addColumn<QString>("stored");
        // Says what happens in the dialog and how it ends. "choose" at the start presses
        // Cpu386Radio1, which is 386_prefetch, and the last word picks OK, Cancel, the Esc key or
        // closing the window.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("after");
        // 0.74 shows this game as pentium_slow. OK without a choice must still leave pentium_mmx
        // stored, or looking at the dialog would lose the type for the emulators that know it.
        QTest::newRow("ok untouched keeps pentium_mmx") << "pentium_mmx"
                                                        << "ok"
                                                        << "pentium_mmx";
        QTest::newRow("ok after a choice") << "386"
                                           << "choose ok"
                                           << "386_prefetch";
        QTest::newRow("cancel") << "386"
                                << "choose cancel"
                                << "386";
        QTest::newRow("esc") << "386"
                             << "choose esc"
                             << "386";
        QTest::newRow("close") << "386"
                               << "choose close"
                               << "386";
    }
    void typeDialogStoresOnOkOnly()
    {
        QFETCH(QString, stored);
        QFETCH(QString, ending);
        QFETCH(QString, after);
        setUpGame().CpuType = stored;
        // Chosen before the page is made, since the page is given its facts when it shows the
        // slot.
        chooseEmulator("DOSBox", "74", "MB6", "2019");
        QWidget window;
        ui::GamePage *page = showCpuPage(window);
        const GameSlot before = App.Games[kGame];
        click(*page, "CpuPushBtn0");
        // Available as soon as the click returns: the dialog is modal to its window but does not
        // hold up the caller, so the test can go on to press its controls.
        auto *dialog = window.findChild<settings::CpuTypeDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // Opening the dialog has stored nothing yet.
        QCOMPARE(App.Games[kGame], before);
        if (ending.startsWith(QLatin1String("choose")))
            click(*dialog, "Cpu386Radio1");
        if (ending.endsWith(QLatin1String("ok")))
            click(*dialog, "KbdBtn0");
        else if (ending.endsWith(QLatin1String("cancel")))
            click(*dialog, "KbdBtn1");
        else if (ending.endsWith(QLatin1String("esc")))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        // For the endings other than OK the expected type is the stored one, and the whole slot is
        // then compared as well. After a real change the page's note has to follow, which shows
        // that the store also reached the page.
        QCOMPARE(App.Games[kGame].CpuType, after);
        if (after == stored)
            QCOMPARE(App.Games[kGame], before);
        else
            QCOMPARE(page->findChild<QLabel *>("CpuLabel3")->text(),
                     QStringLiteral("Currently selected: 386 prefetch"));
    }

    void cyclesRules()
    {
        GameSlot g;
        g.CpuCyclType = QStringLiteral("value");
        g.cpucycling = 0;
        g.MaxCpuCycles = 2;
        // A count of 0 and a maximum of 2 both lie below the lowest opening value, so both open as
        // 3. The slot passed in is not the place of the repair: the raised values are in the
        // returned choice.
        QCOMPARE(settings::openingCycles(g),
                 (settings::CyclesChoice {QStringLiteral("value"), 3, 3, false}));
        g.cpucycling = 50;
        g.MaxCpuCycles = 100;
        QCOMPARE(settings::openingCycles(g).maximum, qint64(100));
        // The limits are checked from both sides: a maximum of 60 still has the small steps and 61
        // the next ones, which last up to 100 and change at 101.
        QCOMPARE(settings::cyclesSliderSteps(60), (settings::SliderSteps {1, 5}));
        QCOMPARE(settings::cyclesSliderSteps(61), (settings::SliderSteps {1, 10}));
        QCOMPARE(settings::cyclesSliderSteps(100), (settings::SliderSteps {1, 10}));
        QCOMPARE(settings::cyclesSliderSteps(101), (settings::SliderSteps {3, 20}));
        // The arguments are the count, whether the arrow points up, and the maximum. The count
        // stops at 1 going down and at the maximum going up: 10 of 10 stays 10, while 4 becomes 5.
        QCOMPARE(settings::countAfterArrow(1, false, 10), qint64(1));
        QCOMPARE(settings::countAfterArrow(10, true, 10), qint64(10));
        QCOMPARE(settings::countAfterArrow(4, true, 10), qint64(5));
        // Cycles typed as DOSBox counts them: the nearest whole thousand, within the field.
        QCOMPARE(settings::countOfTypedCycles(5000), qint64(5));
        QCOMPARE(settings::countOfTypedCycles(5499), qint64(5));
        QCOMPARE(settings::countOfTypedCycles(5500), qint64(6));
        QCOMPARE(settings::countOfTypedCycles(1), qint64(1));
        // The largest count that can be typed is held at 9999 thousands, which matches the 9999000
        // cycles that largestTypedCycles() names as the field's limit.
        QCOMPARE(settings::countOfTypedCycles(settings::kLargestCyclesCount), qint64(9999));
        QCOMPARE(settings::largestTypedCycles(), qint64(9999000));
        const settings::CyclesChoice six {QStringLiteral("value"), 6, 6, false};
        // Lowers the maximum from 6 to 5. The count was 6 as well and comes down with it, since a
        // count must not be above its maximum.
        const auto lowered = settings::maximumChanged(six, false);
        QVERIFY(lowered);
        QCOMPARE(lowered->maximum, qint64(5));
        QCOMPARE(lowered->count, qint64(5));
        // An empty result means that the change is refused: 5 is the lowest maximum this step
        // allows. Raising it again from there gives 6.
        QVERIFY(!settings::maximumChanged(*lowered, false));
        QCOMPARE(settings::maximumChanged(*lowered, true)->maximum, qint64(6));
        // The reset sets the mode and the count, 3, but leaves the maximum at the 6 it had.
        const settings::CyclesChoice reset = settings::resetCycles(six);
        QCOMPARE(reset.mode, QStringLiteral("auto"));
        QCOMPARE(reset.count, qint64(3));
        QCOMPARE(reset.maximum, qint64(6));
    }

    void typedCounts_data()
    {
        QTest::addColumn<QString>("typed");
        // The tables write a refused text as -1, which value_or() also puts in place of an empty
        // result. This works because no accepted count is negative.
        QTest::addColumn<qint64>("count"); // -1: refused
        QTest::addColumn<qint64>("step");
        QTest::newRow("3000") << "3000" << qint64(3000) << qint64(3000);
        QTest::newRow("1") << "1" << qint64(1) << qint64(1);
        QTest::newRow("9999") << "9999" << qint64(9999) << qint64(9999);
        // The two rules share their form but not their limit: 10000 is a valid count of cycles and
        // too large for a step. A step ends at 9999 and a count at 9999999.
        QTest::newRow("10000") << "10000" << qint64(10000) << qint64(-1);
        QTest::newRow("9999999") << "9999999" << qint64(9999999) << qint64(-1);
        QTest::newRow("10000000") << "10000000" << qint64(-1) << qint64(-1);
        QTest::newRow("0") << "0" << qint64(-1) << qint64(-1);
        QTest::newRow("-50") << "-50" << qint64(-1) << qint64(-1);
        QTest::newRow("12ab") << "12ab" << qint64(-1) << qint64(-1);
        // A blank between digits is refused and not skipped, so "12 3" is neither 12 nor 123.
        QTest::newRow("blank inside") << "12 3" << qint64(-1) << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1) << qint64(-1);
    }
    void typedCounts()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, count);
        QFETCH(qint64, step);
        // The same text goes through both rules, so each row shows where they agree and where they
        // part.
        QCOMPARE(settings::typedCyclesCount(typed).value_or(-1), count);
        QCOMPARE(settings::typedCycleStep(typed).value_or(-1), step);
    }

    // The cycles dialog opens on the stored values, repaired in its copy only; its controls move
    // the copy; OK stores mode, count and maximum, and the page follows.
    void cyclesDialogThroughThePage_data()
    {
        // Steps for the dialog, separated by a comma and a blank. Each begins with a word for the
        // control: up, down, plus, type, slider or reset. What follows is the number or the answer
        // to the question asked.
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("maximum");
        // The dialog shows 3 of 3, but with no change made OK leaves the 0 and 2 that were stored.
        // The repaired values are written once the user has changed something, as the next row
        // shows.
        QTest::newRow("ok untouched") << ""
                                      << "ok"
                                      << "value" << qint64(0) << qint64(2);
        // The count goes no higher than the maximum.
        QTest::newRow("arrow up at the maximum") << "up"
                                                 << "ok"
                                                 << "value" << qint64(3) << qint64(3);
        // The maximum opens as 3 and becomes 4 after the confirmed question, which gives the arrow
        // room to move the count from 3 to 4.
        QTest::newRow("raise the maximum") << "plus yes, up"
                                           << "ok"
                                           << "value" << qint64(4) << qint64(4);
        QTest::newRow("raise not confirmed") << "plus no, up"
                                             << "ok"
                                             << "value" << qint64(3) << qint64(3);
        QTest::newRow("slider") << "plus yes, plus yes, slider 5"
                                << "ok"
                                << "value" << qint64(5) << qint64(5);
        // The field takes cycles as DOSBox counts them: the usual "5000" is 5,000 cycles, a
        // count of 5. A typed count beyond the maximum takes the maximum with it; Return there is
        // OK. A number between two thousands is the nearest; one the field cannot hold is
        // refused digit by digit, and one below a thousand is no count at all.
        QTest::newRow("typed as DOSBox counts") << "type 5000"
                                                << "ok"
                                                << "value" << qint64(5) << qint64(5);
        QTest::newRow("typed beyond the maximum") << "type 1234000"
                                                  << "return"
                                                  << "value" << qint64(1234) << qint64(1234);
        // 2400 is nearest to 2 thousands. The maximum stays at the 3 it opened with, because 2 is
        // below it.
        QTest::newRow("typed between thousands") << "type 2400"
                                                 << "return"
                                                 << "value" << qint64(2) << qint64(3);
        // The field takes the digits up to 1234567. An eighth digit would exceed its limit of
        // 9999000 and is not accepted. What remains is nearest to 1235 thousands, and the maximum
        // rises to the same count.
        QTest::newRow("typed too large") << "type 123456789"
                                         << "return"
                                         << "value" << qint64(1235) << qint64(1235);
        // The typed 500 gives no count, so nothing counts as changed and the stored 0 and 2 stay.
        QTest::newRow("typed below a thousand") << "type 500"
                                                << "ok"
                                                << "value" << qint64(0) << qint64(2);
        QTest::newRow("typed, OK pressed") << "type 25000"
                                           << "ok"
                                           << "value" << qint64(25) << qint64(25);
        // The arrows beside the slider take no focus: they step from the count typed.
        QTest::newRow("typed, arrow down") << "type 5000, down"
                                           << "ok"
                                           << "value" << qint64(4) << qint64(5);
        // Two confirmed questions raise the maximum from 3 to 5. The typed 2000 makes the count 2,
        // and the arrow steps from there to 3. A step from the count before typing would have
        // given 4.
        QTest::newRow("typed, arrow up") << "plus yes, plus yes, type 2000, up"
                                         << "ok"
                                         << "value" << qint64(3) << qint64(5);
        QTest::newRow("typed, cancel") << "type 25000"
                                       << "cancel"
                                       << "value" << qint64(0) << qint64(2);
        QTest::newRow("reset") << "up, reset yes"
                               << "ok"
                               << "auto" << qint64(3) << qint64(3);
        QTest::newRow("cancel") << "up"
                                << "cancel"
                                << "value" << qint64(0) << qint64(2);
        QTest::newRow("esc") << "up"
                             << "esc"
                             << "value" << qint64(0) << qint64(2);
    }
    void cyclesDialogThroughThePage()
    {
        QFETCH(QString, actions);
        QFETCH(QString, ending);
        QFETCH(QString, mode);
        QFETCH(qint64, count);
        QFETCH(qint64, maximum);
        GameSlot &g = setUpGame();
        // Both values lie below what the dialog opens on, so the tests can tell a repair in the
        // dialog's copy from a store in the game.
        g.cpucycling = 0;
        g.MaxCpuCycles = 2;
        chooseEmulator("DOSBox", "74", "MB6", "2019");
        QWidget window;
        ui::GamePage *page = showCpuPage(window);
        const GameSlot before = App.Games[kGame];
        // This button is visible because setUpGame() stored the mode "value".
        click(*page, "CpuPushBtn2");
        auto *dialog = window.findChild<settings::CyclesDialog *>();
        QVERIFY(dialog);
        // The slider counts thousands and the field shows cycles, so a count of 3 reads as "3000".
        QCOMPARE(child<QSlider>(*dialog, "Slider1")->value(), 3);
        auto *field = child<QSpinBox>(*dialog, "SliderLabel");
        QCOMPARE(field->text(), QStringLiteral("3000"));
        QCOMPARE(App.Games[kGame], before);

        for (const QString &action : actions.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            if (action == QLatin1String("up") || action == QLatin1String("down")) {
                const QString arrow = action == QLatin1String("up") ? "Up" : "Down";
                QTest::mouseClick(child<QToolButton>(*dialog, "UpDownArrows1" + arrow),
                                  Qt::LeftButton);
            } else if (action.startsWith(QLatin1String("plus"))) {
                click(*dialog, "AddCyclesBtn0");
                auto *question = dialog->findChild<settings::CyclesMaximumDialog *>();
                QVERIFY(question);
                QCOMPARE(child<QLabel>(*question, "Label1")->text(),
                         QStringLiteral("Do you want to increase the maximum offered amount of "
                                        "cycles of this game?"));
                click(*question,
                      action.endsWith(QLatin1String("yes")) ? "MaxValueBtn0" : "MaxValueBtn1");
                // The question goes away only when events are handled, so this waits for it. A
                // following "plus" would otherwise find the old question and click on that one.
                QTRY_VERIFY(!dialog->findChild<settings::CyclesMaximumDialog *>());
            } else if (action.startsWith(QLatin1String("type"))) {
                // As a user does: into the field, over the count it shows.
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, action.section(' ', 1));
            } else if (action.startsWith(QLatin1String("slider"))) {
                // Set directly, as a drag would need the pixel positions of the handle. The slider
                // reports a changed value in the same way.
                child<QSlider>(*dialog, "Slider1")->setValue(action.section(' ', 1).toInt());
            } else if (action.startsWith(QLatin1String("reset"))) {
                click(*dialog, "ResetBtn");
                auto *question = dialog->findChild<ui::ResetSettingsSheet *>();
                QVERIFY(question);
                // The reset asks first, and the dialog's copy changes when the question is
                // accepted.
                question->accept();
            }
        }
        // Checked after all actions and before the ending, so that any control that wrote to the
        // game directly would fail here.
        QCOMPARE(App.Games[kGame], before);
        if (ending == QLatin1String("ok"))
            click(*dialog, "OK_Btn0");
        else if (ending == QLatin1String("cancel"))
            click(*dialog, "OK_Btn1");
        else if (ending == QLatin1String("return"))
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        const GameSlot &after = App.Games[kGame];
        QCOMPARE(after.CpuCyclType, mode);
        QCOMPARE(after.cpucycling, count);
        QCOMPARE(after.MaxCpuCycles, maximum);
        // The page shows the mode the dialog stored.
        QCOMPARE(page->findChild<QPushButton *>("CpuPushBtn2")->isVisible(),
                 mode == QLatin1String("value"));
    }

    // The count field shows and takes plain digits as the program's other number fields do,
    // whatever digits the desktop's locale writes.
    void cyclesFieldKeepsPlainDigits_data()
    {
        QTest::addColumn<QString>("locale");
        // The last two locales write numbers with digits of their own, and the German one groups
        // thousands with a point, so a field that used the locale would not read "3000".
        for (const char *name : {"en_US", "de_DE", "ar_EG", "fa_IR"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void cyclesFieldKeepsPlainDigits()
    {
        QFETCH(QString, locale);
        const QLocale before;
        // Restores the default locale on each way out. A failed comparison returns from the
        // function at once, and the tests that follow would otherwise run in the changed locale.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // Set before the dialog is made, because widgets take up the default locale when they are
        // created.
        QLocale::setDefault(QLocale(locale));
        GameSlot g;
        g.CpuCyclType = QStringLiteral("fixed");
        g.cpucycling = 3;
        g.MaxCpuCycles = 20;
        settings::CyclesDialog dialog(g);
        dialog.show();
        // The field can have the keyboard focus only in an active window, so the test waits for
        // that before it types.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *field = child<QSpinBox>(dialog, "SliderLabel");
        QCOMPARE(field->text(), QStringLiteral("3000"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12000"));
        QTest::keyClick(field, Qt::Key_Return);
        // Return has ended the dialog, but the object lives on in this function, so its working
        // copy can still be read: 12000 cycles are a count of 12.
        QCOMPARE(dialog.value().count, qint64(12));
        QCOMPARE(field->text(), QStringLiteral("12000"));
    }

    void cyclesMaximumGoesNoLowerThanFive()
    {
        GameSlot g;
        g.CpuCyclType = QStringLiteral("value");
        g.cpucycling = 6;
        // One above the lowest maximum, so a single step reaches the limit.
        g.MaxCpuCycles = 6;
        settings::CyclesDialog dialog(g);
        dialog.show();
        QVERIFY(child<QPushButton>(dialog, "AddCyclesBtn1")->isEnabled());
        click(dialog, "AddCyclesBtn1");
        auto *question = dialog.findChild<settings::CyclesMaximumDialog *>();
        QVERIFY(question);
        QCOMPARE(child<QLabel>(*question, "Label2")->text(),
                 QStringLiteral(
                     "This will subtract 1,000 from the maximum offered cycles of this game."));
        // Only the accepted question changes the copy. The maximum goes from 6 to 5, takes the
        // count with it, and the field follows with "5000".
        question->accept();
        QCOMPARE(dialog.value().maximum, qint64(5));
        QCOMPARE(dialog.value().count, qint64(5));
        QCOMPARE(child<QSpinBox>(dialog, "SliderLabel")->text(), QStringLiteral("5000"));
        // At 5 the button is disabled, so the user cannot ask for a step that the rule would
        // refuse. The slider's upper end has moved to the new maximum too.
        QVERIFY(!child<QPushButton>(dialog, "AddCyclesBtn1")->isEnabled());
        QCOMPARE(child<QSlider>(dialog, "Slider1")->maximum(), 5);
    }

    // The advanced dialog: opening values, the enabling by mode and box, typed counts, the reset
    // of the Edit menu, and OK that stores the six values only after a change.
    void advancedCyclesDialog_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("storedRealMode");
        QTest::addColumn<QString>("storedLimit");
        QTest::addColumn<qint64>("storedRow");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<bool>("stores");
        // Six texts in the order in which the test gathers them: real-mode value, row of the list,
        // limit, and then the three switches as 0 or 1 for the real-mode value, the row and the
        // limit.
        QTest::addColumn<QStringList>("after"); // realMode, row, limit, use x3
        QTest::newRow("new game untouched") << "auto"
                                            << ""
                                            << "" << qint64(0) << "" << false << QStringList();
        // One switch is enough to count as a change, and OK then stores the whole set. The two
        // empty texts become the 3000 that the fields showed, although the limit itself stays
        // switched off.
        QTest::newRow("new game, real mode on") << "auto"
                                                << ""
                                                << "" << qint64(0) << "box0" << true
                                                << QStringList {"3000", "0", "3000", "1", "0", "0"};
        // Opens on values the dialog cannot show: the limit "12ab" appears as 3000 and row 12 as
        // row 0. Each box comes before its field in the list of steps, as a field can be typed
        // into only while its box is on.
        QTest::newRow("typed counts")
            << "auto"
            << "2000"
            << "12ab" << qint64(12) << "box0, field0 4500, box2, field1 20000, box1, row 3" << true
            << QStringList {"4500", "3", "20000", "1", "1", "1"};
        // Typed key by key: "12" was the last count before the letters.
        QTest::newRow("typed word gives way") << "auto"
                                              << "2000"
                                              << "" << qint64(0) << "box0, field0 12ab" << true
                                              << QStringList {"12", "0", "3000", "1", "0", "0"};
        // No count was typed at all, so the field goes back to the stored 2000.
        QTest::newRow("typed blank gives way") << "auto"
                                               << "2000"
                                               << "" << qint64(0) << "box0, field0 x" << true
                                               << QStringList {"2000", "0", "3000", "1", "0", "0"};
        // The mode max leaves the real-mode box disabled, so the test changes box1 instead. The
        // reset then clears that box too and sets both counts to 3000 and the row to 0.
        QTest::newRow("reset to standard") << "max"
                                           << "2000"
                                           << "5000" << qint64(4) << "box1, reset" << true
                                           << QStringList {"3000", "0", "3000", "0", "0", "0"};
        QTest::newRow("cancel") << "auto"
                                << "2000"
                                << "5000" << qint64(4) << "box0, cancel" << false << QStringList();
    }
    void advancedCyclesDialog()
    {
        QFETCH(QString, mode);
        QFETCH(QString, storedRealMode);
        QFETCH(QString, storedLimit);
        QFETCH(qint64, storedRow);
        QFETCH(QString, actions);
        QFETCH(bool, stores);
        QFETCH(QStringList, after);
        GameSlot &g = setUpGame();
        // These four replace what setUpGame() stored, before the page is shown. Every mode in the
        // table is one where the page offers CpuPushBtn1.
        g.CpuCyclType = mode;
        g.CpuCyclRmDef = storedRealMode;
        g.CpuCyclLimit = storedLimit;
        g.CpuCyclPmDef = storedRow;
        chooseEmulator("DOSBox", "74", "MB6", "2019");
        QWidget window;
        ui::GamePage *page = showCpuPage(window);
        const GameSlot before = App.Games[kGame];
        click(*page, "CpuPushBtn1");
        auto *dialog = window.findChild<settings::AdvancedCyclesDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(),
                 QStringLiteral("Advanced CPU settings for 'Wing Commander'"));
        QCOMPARE(child<QLabel>(*dialog, "AdvancedCpuStatictext1")->text(),
                 QStringLiteral("Cycles=") + mode);
        const std::array<QLineEdit *, 2> fields
            = {child<QLineEdit>(*dialog, "AdvancedCpuEditfield0"),
               child<QLineEdit>(*dialog, "AdvancedCpuEditfield1")};
        QCOMPARE(fields[0]->text(), storedRealMode.isEmpty() ? "3000" : storedRealMode);
        // A limit that typedCyclesCount() refuses is shown as 3000. The expectation uses the same
        // rule as the dialog's fields, so "12ab" and the empty text are treated alike.
        QCOMPARE(fields[1]->text(),
                 settings::typedCyclesCount(storedLimit) ? storedLimit : QStringLiteral("3000"));
        QCOMPARE(child<QComboBox>(*dialog, "PopupMenu10")->currentIndex(),
                 storedRow <= 9 ? int(storedRow) : 0);
        // No switch is set in a freshly prepared slot, so both fields and the list start disabled
        // whatever is stored in them.
        QVERIFY(!fields[0]->isEnabled());
        QVERIFY(!fields[1]->isEnabled());
        QVERIFY(!child<QComboBox>(*dialog, "PopupMenu10")->isEnabled());
        QCOMPARE(child<QCheckBox>(*dialog, "AdvancedCpuCheckbox0")->isEnabled(), mode != "max");

        bool cancelled = false;
        for (const QString &action : actions.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            if (action.startsWith(QLatin1String("box"))) {
                click(*dialog, QStringLiteral("AdvancedCpuCheckbox") + action.right(1));
            } else if (action.startsWith(QLatin1String("field"))) {
                // The digit after "field" is the index: "field1 20000" types 20000 into the limit
                // field.
                QLineEdit *field = fields.at(std::size_t(action.mid(5, 1).toInt()));
                // Stops the test here if the step that ticks the box is missing or had no effect,
                // since a test that typed into a disabled field would change nothing.
                QVERIFY(field->isEnabled());
                type(field, action.section(' ', 1));
            } else if (action.startsWith(QLatin1String("row"))) {
                auto *list = child<QComboBox>(*dialog, "PopupMenu10");
                list->setCurrentIndex(action.section(' ', 1).toInt());
                // A change of index from code sends no activated(), so the user's choice is
                // completed by hand.
                Q_EMIT list->activated(list->currentIndex());
            } else if (action == QLatin1String("reset")) {
                dialog->resetToStandard();
            } else if (action == QLatin1String("cancel")) {
                click(*dialog, "AdvBtn1");
                cancelled = true;
            }
        }
        // Looked at before OK is pressed: a text that is no count has already given way in the
        // field when the edit ended, so the user sees the value that will be stored.
        if (actions.contains(QLatin1String("field0")))
            QCOMPARE(fields[0]->text(), after.value(0));
        QCOMPARE(App.Games[kGame], before);
        if (!cancelled)
            click(*dialog, "AdvBtn0");
        const GameSlot &now = App.Games[kGame];
        // With nothing changed or the dialog cancelled, the whole slot must be as before,
        // including texts such as an empty limit that the dialog had shown as 3000.
        if (!stores) {
            QCOMPARE(now, before);
            return;
        }
        QCOMPARE(
            (QStringList {now.CpuCyclRmDef.toString(), QString::number(now.CpuCyclPmDef),
                          now.CpuCyclLimit.toString(), QString::number(now.UseCyclRmDef),
                          QString::number(now.UseCyclPmDef), QString::number(now.UseCyclLimit)}),
            after);
    }

    // A real-mode value or limit that is no count is shown unused and left out of the file,
    // while the game keeps it.
    void wordsInTheCyclesLineAreLeftOut()
    {
        GameSlot g = conftest::standardSlot(conftest::dosbox074());
        g.CpuCyclType = QStringLiteral("auto");
        // All three switches are on, so a switch found off below was turned off because of its
        // value.
        g.UseCyclRmDef = g.UseCyclPmDef = g.UseCyclLimit = true;
        g.CpuCyclRmDef = QStringLiteral("12ab");
        g.CpuCyclPmDef = 1;
        g.CpuCyclLimit = QStringLiteral("20 000");
        // The adaptation works on a copy: it turns off the switches of the two values that are no
        // counts and leaves the texts. "20 000" is refused for the blank inside it.
        const GameSlot adapted = core::adaptedCpuSettings(g, conftest::dosbox074());
        QVERIFY(!adapted.UseCyclRmDef);
        QVERIFY(!adapted.UseCyclLimit);
        QCOMPARE(adapted.CpuCyclRmDef, g.CpuCyclRmDef);
        settings::AdvancedCyclesDialog dialog(g, conftest::dosbox074());
        QVERIFY(!child<QCheckBox>(dialog, "AdvancedCpuCheckbox0")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "AdvancedCpuCheckbox2")->isChecked());
        // The row of the list is valid, so its switch stays on. One bad value does not switch off
        // the others.
        QVERIFY(child<QCheckBox>(dialog, "AdvancedCpuCheckbox1")->isChecked());
        // The same slot with a proper count keeps its switch, which ties the result above to the
        // text alone.
        g.CpuCyclRmDef = QStringLiteral("2500");
        QVERIFY(core::adaptedCpuSettings(g, conftest::dosbox074()).UseCyclRmDef);
    }

    // A dialog that goes while shown (the program quitting) takes a half-typed count with it.
    void typedCountGoesWithTheDialog()
    {
        GameSlot g = conftest::standardSlot(conftest::dosbox074());
        g.UseCyclRmDef = true;
        g.CpuCyclRmDef = QStringLiteral("2500");
        // Made with new because the test deletes the dialog itself while it is shown and the field
        // is being edited.
        auto *dialog = new settings::AdvancedCyclesDialog(g, conftest::dosbox074());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *field = child<QLineEdit>(*dialog, "AdvancedCpuEditfield0");
        QVERIFY(field->isEnabled());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12ab"));
        // The focus is what makes this case special: a line edit that loses the focus may report
        // the end of its edit, and here that would happen while the dialog is being taken apart.
        QVERIFY(field->hasFocus());
        const QPointer<QLineEdit> kept(field);
        delete dialog;
        // A QPointer becomes null when its object is deleted. Getting here at all shows that the
        // half-typed "12ab" did no harm on the way out.
        QVERIFY(!kept);
    }

    // The steps and counts the dialogs take reach 0.74 as they are.
    void dialogValuesAreTakenBy074()
    {
        const EmulatorFacts facts = conftest::dosbox074();
        for (const char *key : {"cycleup", "cycledown"}) {
            // Both ends of the range the steps dialog accepts. If 0.74 took neither limit as it
            // is, the dialog would store steps that the file then shows differently.
            for (const qint64 step : {qint64(1), settings::kLargestCycleStep}) {
                QString value = QString::number(step);
                QVERIFY(core::fitConfValue(facts, "cpu", QLatin1String(key), value));
                QCOMPARE(value, QString::number(step));
            }
        }
        // One line for each form the cycles take. The first has every optional part, with the
        // largest limit the dialog accepts.
        for (const char *line : {"auto 1 100% limit 9999999", "max 10%", "fixed 1000"}) {
            QString value = QLatin1String(line);
            QVERIFY(core::fitConfValue(facts, "cpu", "cycles", value));
            QCOMPARE(value, QLatin1String(line));
        }
        // Goes through the emulator's own list, which typeOfferByEmulator() has shown to be what
        // the type dialog offers.
        for (const QString &type : core::cpuTypes(facts)) {
            QString value = type;
            QVERIFY(core::fitConfValue(facts, "cpu", "cputype", value));
            QCOMPARE(value, type);
        }
    }

    void cycleStepsDialog_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<qint64>("storedUp");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("ending");
        // True means that the fields hold a text that is no step when the actions are over. For
        // such rows the expected steps are the stored ones, 10 and 20.
        QTest::addColumn<bool>("refused"); // OK waits and the dialog says why
        QTest::addColumn<qint64>("up");
        QTest::addColumn<qint64>("down");
        QTest::newRow("typed") << "0.74" << qint64(10) << "up 250, down 5"
                               << "ok" << false << qint64(250) << qint64(5);
        QTest::newRow("0 refused") << "0.74" << qint64(10) << "up 0"
                                   << "ok" << true << qint64(10) << qint64(20);
        QTest::newRow("letters refused") << "0.74" << qint64(10) << "down x1"
                                         << "ok" << true << qint64(10) << qint64(20);
        QTest::newRow("-5 refused") << "0.74" << qint64(10) << "down -5"
                                    << "ok" << true << qint64(10) << qint64(20);
        // The blank after "up" is needed: it makes the text to type empty, and the helper then
        // clears the field.
        QTest::newRow("emptied refused") << "0.74" << qint64(10) << "up "
                                         << "ok" << true << qint64(10) << qint64(20);
        // The refusal ends as soon as the field holds a valid step again, so OK stores 7 and the
        // hint is gone.
        QTest::newRow("refused, then a step") << "0.74" << qint64(10) << "down -5, down 7"
                                              << "ok" << false << qint64(10) << qint64(7);
        // The default for the upward step depends on the version: 500 for 0.73 and 10 for 0.74.
        // The reset has to take it from the emulator chosen.
        QTest::newRow("reset 0.73") << "0.73" << qint64(7) << "reset"
                                    << "ok" << false << qint64(500) << qint64(20);
        QTest::newRow("reset 0.74") << "0.74" << qint64(7) << "reset"
                                    << "ok" << false << qint64(10) << qint64(20);
        // A stored step that the dialog cannot take is shown as 10, yet OK without an edit keeps
        // -50 in the game.
        QTest::newRow("negative shown as the default, kept untouched")
            << "0.74" << qint64(-50) << ""
            << "ok" << false << qint64(-50) << qint64(20);
        QTest::newRow("cancel") << "0.74" << qint64(7) << "up 99"
                                << "cancel" << false << qint64(7) << qint64(20);
    }
    void cycleStepsDialog()
    {
        QFETCH(QString, emulator);
        QFETCH(qint64, storedUp);
        QFETCH(QString, actions);
        QFETCH(QString, ending);
        QFETCH(bool, refused);
        QFETCH(qint64, up);
        QFETCH(qint64, down);
        GameSlot &g = setUpGame();
        g.cycleup = storedUp;
        // Just "0.73" has a branch here; any other name in a row runs as 0.74.
        if (emulator == QLatin1String("0.73"))
            chooseEmulator("DOSBox", "73", "", "2009");
        else
            chooseEmulator("DOSBox", "74", "MB6", "2019");
        QWidget window;
        ui::GamePage *page = showCpuPage(window);
        click(*page, "CpuPushBtn3");
        auto *dialog = window.findChild<settings::CycleStepsDialog *>();
        QVERIFY(dialog);
        auto *upField = child<QLineEdit>(*dialog, "CpuCyclesField0");
        auto *downField = child<QLineEdit>(*dialog, "CpuCyclesField1");
        QCOMPARE(upField->text(), QString::number(storedUp > 0 ? storedUp : 10));
        auto *hint = child<QLabel>(*dialog, "CyclesStepHint");
        QVERIFY(hint);
        // isVisibleTo() tells whether the hint would be seen in the shown dialog, so the answer
        // does not depend on the windows around it.
        QVERIFY(!hint->isVisibleTo(dialog));
        QLineEdit *last = nullptr;
        for (const QString &action : actions.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            if (action == QLatin1String("reset")) {
                click(*dialog, "ResetBtn");
                auto *question = dialog->findChild<ui::ResetSettingsSheet *>();
                QVERIFY(question);
                question->accept();
            } else {
                // Remembers the field edited last. The refused rows read its text and press Return
                // in it, so such a row needs at least one typing action.
                last = action.startsWith(QLatin1String("up")) ? upField : downField;
                type(last, action.section(' ', 1));
            }
        }
        QCOMPARE(App.Games[kGame].cycleup, storedUp);
        QCOMPARE(hint->isVisibleTo(dialog), refused);
        // The hint and the OK button go together: the button is disabled exactly while the hint is
        // seen.
        QCOMPARE(child<QPushButton>(*dialog, "CpuCylesBtn0")->isEnabled(), !refused);
        if (refused) {
            // Return keeps the dialog open with the text as typed; nothing is stored.
            const QString typed = last->text();
            // Should Return close and delete the dialog after all, this pointer becomes null and
            // the check below fails before the dialog is used.
            QPointer<settings::CycleStepsDialog> open(dialog);
            QTest::keyClick(last, Qt::Key_Return);
            QVERIFY(open && dialog->isVisible());
            QCOMPARE(last->text(), typed);
            QCOMPARE(App.Games[kGame].cycledown, qint64(20));
            // Leaves by Cancel, since OK is disabled. The checks at the end then find both stored
            // steps unchanged.
            click(*dialog, "CpuCylesBtn1");
        } else {
            click(*dialog, ending == QLatin1String("ok") ? "CpuCylesBtn0" : "CpuCylesBtn1");
        }
        QCOMPARE(App.Games[kGame].cycleup, up);
        QCOMPARE(App.Games[kGame].cycledown, down);
    }

    // The dialog names the keys the chosen emulator changes the cycles with by these steps, as
    // its own start screen names them: DOSBox 0.74-3 and Staging 0.80.1 Ctrl-F11 and Ctrl-F12,
    // DOSBox-X its host key F12 with Minus and Plus.
    void cycleStepsDialogNamesTheEmulatorsKeys_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("keys");
        QTest::newRow("DOSBox 0.74") << "DOSBox"
                                     << "74"
                                     << "MB6"
                                     << "Ctrl-F11 and Ctrl-F12";
        QTest::newRow("Staging 0.80") << "Staging"
                                      << "80.1"
                                      << "Staging"
                                      << "Ctrl-F11 and Ctrl-F12";
        QTest::newRow("DOSBox-X") << "DbxExec"
                                  << "84.2"
                                  << "DBox-X"
                                  << "F12-Minus and F12-Plus";
    }

    void cycleStepsDialogNamesTheEmulatorsKeys()
    {
        QFETCH(QString, variant);
        QFETCH(QString, version);
        QFETCH(QString, tag);
        QFETCH(QString, keys);
        setUpGame();
        // The keys depend on the emulator chosen in App, so this comes before the page and its
        // dialog are made. The year is the same for all three rows.
        chooseEmulator(variant, version, tag, QStringLiteral("2023"));
        QWidget window;
        ui::GamePage *page = showCpuPage(window);
        click(*page, "CpuPushBtn3");
        auto *dialog = window.findChild<settings::CycleStepsDialog *>();
        QVERIFY(dialog);
        QCOMPARE(child<QLabel>(*dialog, "CpuCycleLabel1")->text(),
                 QStringLiteral("By pressing the keyboard shortcuts %1, the CPU cycle amount will "
                                "be changed by the values given here.")
                     .arg(keys));
        // Ends the dialog before the window is destroyed with the page in it.
        click(*dialog, "CpuCylesBtn1");
    }
};

// As the class above has Q_OBJECT and is declared in this source file, its moc output has to be
// included after it.
MV_TEST_MAIN(TestCpuDialogs)
#include "tst_cpudialogs.moc"
