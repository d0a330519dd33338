#include <QtTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "data/GameRecordLayout.h"
#include "settings/keyboard/KeyboardLayoutCodes.h"

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetApp(); }

    void layoutCode_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("vv");
        QTest::addColumn<QString>("code");
        QTest::newRow("display name") << "France" << qint64(74) << "fr";
        QTest::newRow("letter case is not looked at") << "GERMANY (STANDARD)" << qint64(74) << "gr";
        QTest::newRow("second name of a row") << "Austria (Dual-layer)" << qint64(74) << "gr453";
        QTest::newRow("fourth name of a row") << "South Africa" << qint64(74) << "us";
        QTest::newRow("Croatia: the first row that names it") << "Croatia" << qint64(74) << "hr";
        QTest::newRow("Slovenia") << "Slovenia" << qint64(74) << "yu";
        QTest::newRow("old code") << "bg" << qint64(74) << "bg";
        QTest::newRow("old code cz243 is the 101-key layout") << "cz243" << qint64(74) << "cz";
        QTest::newRow("Czech standard layout")
            << "Chech Republic (Standard)" << qint64(74) << "cz243";
        QTest::newRow("Turkish Qwerty on 0.72") << "Turkey (Qwerty)" << qint64(72) << "tr";
        QTest::newRow("Turkish Qwerty on 0.74") << "Turkey (Qwerty)" << qint64(74) << "tr179";
        QTest::newRow("Turkish Qwerty on 0.65") << "Turkey (Qwerty)" << qint64(65) << "tr179";
        QTest::newRow("a code that was never stored") << "uk" << qint64(74) << "us";
        QTest::newRow("empty") << "" << qint64(74) << "us";
        QTest::newRow("anything else") << "Atlantis" << qint64(74) << "us";
        QTest::newRow("blanks as the panel has them")
            << "Bulgaria  (102-key)" << qint64(74) << "bg241";
    }

    void layoutCode()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, vv);
        QFETCH(QString, code);
        QCOMPARE(settings::keyboardLayoutCodeFor(layout, vv), code);
    }

    // The list files store a layout by a fixed English name; four of them differ from the
    // English display names, and older lists hold older names and codes.
    void storedNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAgain");
        QTest::addColumn<QString>("code");
        QTest::newRow("Russian") << "Russian Federation (Standard)"
                                 << "Russian Federation (Standard layout)"
                                 << "Russian Federation (Standard)"
                                 << "ru";
        QTest::newRow("Bosnian") << "Bosnia & Herzegowina"
                                 << "Bosnia and Herzegowina"
                                 << "Bosnia & Herzegowina"
                                 << "yu";
        QTest::newRow("Canadian dual-layer") << "Kanada (Dual-layer)"
                                             << "Canada (Dual-layer)"
                                             << "Kanada (Dual-layer)"
                                             << "cf445";
        QTest::newRow("Serbian") << "Serbia & Montenegro"
                                 << "Serbia and Montenegro"
                                 << "Serbia & Montenegro"
                                 << "yc";
        QTest::newRow("older Austria") << "Austria"
                                       << "Austria (Standard)"
                                       << "Austria (Standard)"
                                       << "gr";
        QTest::newRow("older Germany in capitals") << "GERMANY"
                                                   << "Germany (Standard)"
                                                   << "Germany (Standard)"
                                                   << "gr";
        QTest::newRow("old code") << "su"
                                  << "Finland"
                                  << "Finland"
                                  << "su";
        QTest::newRow("old Croatian code") << "hr"
                                           << "Croatia"
                                           << "Croatia"
                                           << "hr";
        QTest::newRow("same name both ways") << "Belgium"
                                             << "Belgium"
                                             << "Belgium"
                                             << "be";
        QTest::newRow("display form is not a stored name") << "Russian Federation (Standard layout)"
                                                           << "Russian Federation (Standard layout)"
                                                           << "Russian Federation (Standard)"
                                                           << "ru";
        QTest::newRow("single blank is another name") << "Bulgaria (101-key)"
                                                      << "Bulgaria (101-key)"
                                                      << "Bulgaria (101-key)"
                                                      << "us";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "us";
    }

    void storedNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, storedAgain);
        QFETCH(QString, code);
        QCOMPARE(settings::layoutFromStoredName(stored), shown);
        QCOMPARE(settings::storedLayoutName(shown), storedAgain);
        QCOMPARE(settings::keyboardLayoutCodeFor(shown, 74), code);
    }

    // Every slot read, the standard profile included, is converted once after the lists; the list
    // writers then store the stored name.
    void storedNamesOfEverySlot()
    {
        App.Games.resize(20);
        App.NumberOfGames = 16;
        App.Games[0].kbdlayout = QStringLiteral("Kanada (Dual-layer)");
        App.Games[7].kbdlayout = QStringLiteral("Austria");
        App.Games[16].kbdlayout = QStringLiteral("Russian Federation (Standard)");
        App.Games[17].kbdlayout = QStringLiteral("Serbia & Montenegro");
        settings::convertStoredLayoutNames();
        QCOMPARE(App.Games[0].kbdlayout, QStringLiteral("Canada (Dual-layer)"));
        QCOMPARE(App.Games[7].kbdlayout, QStringLiteral("Austria (Standard)"));
        QCOMPARE(App.Games[16].kbdlayout, QStringLiteral("Russian Federation (Standard layout)"));
        QCOMPARE(App.Games[17].kbdlayout, QStringLiteral("Serbia & Montenegro"));

        settings::installStoredLayoutNames();
        QCOMPARE(data::keyboardNameForSaving(App.Games[16].kbdlayout),
                 QStringLiteral("Russian Federation (Standard)"));
        data::setKeyboardNameForSaving(nullptr);
    }

    // The code is the selected game's, for the version chosen now.
    void selectedGame()
    {
        App.Games.resize(20);
        App.Games[15].kbdlayout = QStringLiteral("Turkey (Qwerty)");
        App.CurrentSelGame = 15;
        App.CurrentDOSbName = QStringLiteral("DOSBox");
        App.dosboxversion[1] = QStringLiteral("72");
        App.KbdShortname = QStringLiteral("sg");
        settings::updateKeyboardLayoutCode();
        QCOMPARE(App.KbdShortname, QStringLiteral("tr"));

        App.CurrentSelGame = 40;
        settings::updateKeyboardLayoutCode();
        QCOMPARE(App.KbdShortname, QStringLiteral("tr"));
    }
};

MV_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
