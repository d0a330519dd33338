#include <QtTest>

#include "common/TestMain.h"
#include "core/App.h"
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
        QCOMPARE(keyboard::kbdShortnameFor(layout, vv), code);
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
        keyboard::SetKbdShortname();
        QCOMPARE(App.KbdShortname, QStringLiteral("tr"));

        App.CurrentSelGame = 40;
        keyboard::SetKbdShortname();
        QCOMPARE(App.KbdShortname, QStringLiteral("tr"));
    }
};

MV_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
