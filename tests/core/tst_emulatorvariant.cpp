#include <QtTest>

#include "common/TestMain.h"
#include "core/EmulatorVariant.h"

using core::EmulatorVariant;

class TestEmulatorVariant : public QObject
{
    Q_OBJECT

private slots:
    // Every stored name stands for its own variant and is given back in the same spelling, so a
    // preferences file the program wrote reads and writes again unchanged.
    void everyNameRoundTrips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<EmulatorVariant>("variant");
        QTest::newRow("DOSBox") << "DOSBox" << EmulatorVariant::DOSBox;
        QTest::newRow("DOSBoxWrapper") << "DOSBoxWrapper" << EmulatorVariant::DOSBoxWrapper;
        QTest::newRow("AppleScriptWrapper")
            << "AppleScriptWrapper" << EmulatorVariant::AppleScriptWrapper;
        QTest::newRow("Boxer") << "Boxer" << EmulatorVariant::Boxer;
        QTest::newRow("DBGL") << "DBGL" << EmulatorVariant::DBGL;
        QTest::newRow("Vadi") << "Vadi" << EmulatorVariant::Vadi;
        QTest::newRow("DbLv") << "DbLv" << EmulatorVariant::DbLv;
        QTest::newRow("Dbx") << "Dbx" << EmulatorVariant::Dbx;
        QTest::newRow("DbxApp") << "DbxApp" << EmulatorVariant::DbxApp;
        QTest::newRow("DbxExec") << "DbxExec" << EmulatorVariant::DbxExec;
        QTest::newRow("Staging") << "Staging" << EmulatorVariant::Staging;
        QTest::newRow("none") << "" << EmulatorVariant::None;
    }
    void everyNameRoundTrips()
    {
        QFETCH(QString, name);
        QFETCH(EmulatorVariant, variant);
        QVERIFY(core::parseVariant(name) == variant);
        QCOMPARE(core::variantName(variant), name);
    }

    // Names are compared without regard to letter case, as the stored names always were; a name
    // the program does not know, or one with anything around it, is no variant.
    void otherSpellings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<EmulatorVariant>("variant");
        QTest::newRow("small letters") << "dbxexec" << EmulatorVariant::DbxExec;
        QTest::newRow("capitals") << "VADI" << EmulatorVariant::Vadi;
        QTest::newRow("mixed") << "dosboxWRAPPER" << EmulatorVariant::DOSBoxWrapper;
        QTest::newRow("a display name") << "DOSBox-X" << EmulatorVariant::None;
        QTest::newRow("a prefix only") << "Dbx2" << EmulatorVariant::None;
        QTest::newRow("spaces around") << " Staging " << EmulatorVariant::None;
        QTest::newRow("a build tag") << "MB6" << EmulatorVariant::None;
    }
    void otherSpellings()
    {
        QFETCH(QString, name);
        QFETCH(EmulatorVariant, variant);
        QVERIFY(core::parseVariant(name) == variant);
    }

    void dosboxXFamily()
    {
        QVERIFY(core::isDosboxX(EmulatorVariant::Dbx));
        QVERIFY(core::isDosboxX(EmulatorVariant::DbxApp));
        QVERIFY(core::isDosboxX(EmulatorVariant::DbxExec));
        QVERIFY(!core::isDosboxX(EmulatorVariant::DOSBox));
        QVERIFY(!core::isDosboxX(EmulatorVariant::Staging));
        QVERIFY(!core::isDosboxX(EmulatorVariant::None));
    }
};

MV_TEST_MAIN(TestEmulatorVariant)
#include "tst_emulatorvariant.moc"
