#include <QtTest>

#include "common/TestMain.h"
#include "core/SlotText.h"
#include "platform/TextCompare.h"

// A slot's text answers as the QString it stands for would: comparisons, prefixes and suffixes take
// a shortcut over ASCII bytes and the full comparison beyond them, and must agree with QString
// either way.

class TestSlotText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersAsItsString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("other");

        QTest::newRow("same") << "normal2x"
                              << "normal2x";
        QTest::newRow("letter case") << "SVGA_S3"
                                     << "svga_s3";
        QTest::newRow("differs at the end") << "sb16"
                                            << "sb1";
        QTest::newRow("longer other") << "~/DOS"
                                      << "~/DOS Games";
        QTest::newRow("prefix") << "~/DOS Games/Keen"
                                << "~/";
        QTest::newRow("suffix") << "KEEN.EXE"
                                << ".exe";
        QTest::newRow("suffix as it stands") << "~/DOS Games/KEEN.EXE"
                                             << ".EXE";
        QTest::newRow("empty text") << ""
                                    << "auto";
        QTest::newRow("empty other") << "auto"
                                     << "";
        QTest::newRow("accents") << u"Caf\u00e9 Olé"_qs << u"CAF\u00c9 OL\u00c9"_qs;
        QTest::newRow("accent against ASCII") << u"\u00e9t\u00e9"_qs << "ete";
        QTest::newRow("ASCII, then beyond") << u"Game \u00c4"_qs << u"game \u00e4"_qs;
        QTest::newRow("beyond the other's end") << u"ab\u00e9"_qs << "ab";
        QTest::newRow("sharp s") << u"Stra\u00dfe"_qs << "STRASSE";
        QTest::newRow("Kelvin sign") << u"\u212a"_qs << "k";
        QTest::newRow("four-byte character") << u"Music \U0001D11E"_qs << u"music \U0001D11E"_qs;
        QTest::newRow("Greek") << u"\u0391\u03b8\u03ae\u03bd\u03b1"_qs
                               << u"\u03b1\u0398\u0389\u039d\u0391"_qs;
    }
    void answersAsItsString()
    {
        QFETCH(QString, text);
        QFETCH(QString, other);
        const SlotText slot(text);
        QCOMPARE(slot.toString(), text);
        QCOMPARE(slot.size(), text.size());
        QCOMPARE(slot.isEmpty(), text.isEmpty());
        QCOMPARE(slot == other, text == other);
        const bool latin1 = std::all_of(other.cbegin(), other.cend(),
                                        [](QChar c) { return c.unicode() < 0x100; });
        for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            const QByteArray why = cs == Qt::CaseSensitive ? "case-sensitive" : "caseless";
            QVERIFY2(slot.same(other, cs) == (text.compare(other, cs) == 0), why);
            QVERIFY2(slot.startsWith(other, cs) == text.startsWith(other, cs), why);
            QVERIFY2(slot.endsWith(other, cs) == text.endsWith(other, cs), why);
            if (!other.isEmpty()) {
                QVERIFY2(slot.startsWith(other.front(), cs) == text.startsWith(other.front(), cs),
                         why);
                QVERIFY2(slot.endsWith(other.back(), cs) == text.endsWith(other.back(), cs), why);
            }
            if (latin1) {
                const QByteArray bytes = other.toLatin1();
                const QLatin1StringView view(bytes);
                QVERIFY2(slot.same(view, cs) == (text.compare(view, cs) == 0), why);
                QVERIFY2(slot.startsWith(view, cs) == text.startsWith(view, cs), why);
                QVERIFY2(slot.endsWith(view, cs) == text.endsWith(view, cs), why);
            }
        }
        QCOMPARE(platform::sameText(slot, other),
                 platform::sameText(QStringView(text), QStringView(other)));
        QCOMPARE(slot < SlotText(other), text < other);
    }

    // The texts of a list read from a file share their bytes; a start runs repairs over every game
    // that set a text to the value it has, and each such text would otherwise get bytes of its own.
    void anEqualTextKeepsItsBytes()
    {
        SlotText text = SlotText::fromUtf8(QByteArrayLiteral("~/DOS Games/Keen"));
        const char *bytes = text.utf8Bytes().constData();
        text = QStringLiteral("~/DOS Games/Keen");
        QCOMPARE(text.utf8Bytes().constData(), bytes);
        QVERIFY(!text.edit([](QString &s) { s.replace(u'\\', u'/'); }));
        QCOMPARE(text.utf8Bytes().constData(), bytes);

        QVERIFY(text.edit([](QString &s) { s.append(u"/CD"); }));
        QCOMPARE(text, QStringLiteral("~/DOS Games/Keen/CD"));
        text = QStringLiteral("~/Spiele/M\u00fcnchen");
        QCOMPARE(text.utf8Bytes(),
                 QByteArray("~/Spiele/M\xc3\xbc"
                            "nchen"));
    }
};

MV_TEST_MAIN(TestSlotText)
#include "tst_slottext.moc"
