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
        QTest::newRow("Kelvin sign at the end") << u"abc\u212a"_qs << "abck";
        QTest::newRow("beyond 16 bits against a full-width form")
            << u"\U0001F600"_qs << u"\uff01"_qs;
        // UTF-16 puts a character beyond 16 bits, a surrogate pair, below U+E000 to U+FFFF; its
        // code point, which UTF-8 bytes follow, is above them.
        QTest::newRow("beyond 16 bits against the first private-use character")
            << u"a\U00010000"_qs << u"a\ue000"_qs;
        QTest::newRow("beyond 16 bits against the replacement character")
            << u"\U0010FFFF"_qs << u"\ufffd"_qs;
        QTest::newRow("four-byte character") << u"Music \U0001D11E"_qs << u"music \U0001D11E"_qs;
        QTest::newRow("Greek") << u"\u0391\u03b8\u03ae\u03bd\u03b1"_qs
                               << u"\u03b1\u0398\u0389\u039d\u0391"_qs;
        // A byte order mark that starts a text is a character of it, not a file's mark.
        QTest::newRow("byte order mark at the start") << u"\uFEFFDoom"_qs << "Doom";
        QTest::newRow("against a byte order mark at the start") << "Doom" << u"\uFEFFDoom"_qs;
    }
    void answersAsItsString()
    {
        QFETCH(QString, text);
        QFETCH(QString, other);
        const SlotText slot(text);
        QCOMPARE(slot.toString(), text);
        QCOMPARE(slot.countUtf16Units(), text.size());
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

    // Many pairs of short texts made of characters where shortcuts go wrong: ASCII letters and
    // the characters that fold to them (Kelvin sign, long s, dotted and dotless i), letters with
    // accents, final sigma, full-width forms above the surrogates and characters beyond 16 bits,
    // which UTF-16 orders below them. Half of the pairs are made from each other, so that prefixes,
    // suffixes and equal texts come up as often as different ones. The seed is fixed: a failure is
    // found again on every run.
    void answersAsItsStringForManyPairs()
    {
        static const char16_t *const pieces[]
            = {u"a",          u"b",          u"k",          u"K",         u"s",      u"S",
               u"i",          u"I",          u"/",          u"~",         u" ",      u"1",
               u".",          u"\u212a",     u"\u017f",     u"\u0130",    u"\u0131", u"\u00e9",
               u"\u00c9",     u"\u00df",     u"\u03a3",     u"\u03c3",    u"\u03c2", u"\u00b5",
               u"\u039c",     u"\uff01",     u"\uff21",     u"\uff41",    u"\ue000", u"\ufffd",
               u"\U0001F600", u"\U0001D11E", u"\U00010400", u"\U00010428"};
        QRandomGenerator random(20261219);
        const auto piece
            = [&] { return QString::fromUtf16(pieces[random.bounded(int(std::size(pieces)))]); };
        const auto text = [&](int most) {
            QString made;
            for (int n = random.bounded(most + 1); n > 0; --n)
                made += piece();
            return made;
        };
        // A place to cut `text` at that leaves no half of a character beyond 16 bits (a slot
        // text holds whole characters only).
        const auto cut = [&](const QString &text) {
            qsizetype at = random.bounded(int(text.size()) + 1);
            if (at > 0 && at < text.size() && text.at(at).isLowSurrogate())
                --at;
            return at;
        };
        // A text made from `from`: cut at either end, a letter's case changed, a piece added.
        const auto relative = [&](const QString &from) {
            QString made = from;
            switch (random.bounded(5)) {
            case 0:
                return made.left(cut(made));
            case 1:
                return made.mid(cut(made));
            case 2:
                return random.bounded(2) ? made.toUpper() : made.toLower();
            case 3:
                return random.bounded(2) ? made + piece() : piece() + made;
            default:
                return made;
            }
        };
        const auto sign = [](int n) { return (n > 0) - (n < 0); };

        QStringList wrong;
        qsizetype checks = 0;
        qsizetype differing = 0;
        const auto expect = [&](bool agrees, const char *what, const QString &a, const QString &b) {
            ++checks;
            differing += agrees ? 0 : 1;
            if (!agrees && wrong.size() < 20)
                wrong << QStringLiteral("%1: \"%2\" and \"%3\"").arg(QLatin1String(what), a, b);
        };
        for (int pair = 0; pair < 20000; ++pair) {
            const QString a = text(5);
            const QString b = random.bounded(2) ? relative(a) : text(5);
            const SlotText slot(a);
            const SlotText slotB(b);
            const QByteArray utf8B = b.toUtf8();
            const QUtf8StringView viewB(utf8B);
            expect(slot.countUtf16Units() == a.size(), "size", a, b);
            expect((slot == b) == (a == b), "==", a, b);
            expect((slot == slotB) == (a == b), "== slot text", a, b);
            expect((slot < slotB) == (a < b), "<", a, b);
            expect((slot < b) == (a < b), "< string", a, b);
            expect((b < slot) == (b < a), "string <", b, a);
            expect(platform::sameText(slot, b)
                       == platform::sameText(QStringView(a), QStringView(b)),
                   "sameText", a, b);
            for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                const bool caseless = cs == Qt::CaseInsensitive;
                const int order = sign(a.compare(b, cs));
                expect(sign(slot.compare(b, cs)) == order,
                       caseless ? "compare caseless" : "compare", a, b);
                expect(sign(slot.compare(viewB, cs)) == order,
                       caseless ? "compare UTF-8 caseless" : "compare UTF-8", a, b);
                expect(slot.same(b, cs) == (order == 0), caseless ? "same caseless" : "same", a, b);
                expect(slot.same(viewB, cs) == (order == 0),
                       caseless ? "same UTF-8 caseless" : "same UTF-8", a, b);
                expect(slot.startsWith(b, cs) == a.startsWith(b, cs),
                       caseless ? "startsWith caseless" : "startsWith", a, b);
                expect(slot.endsWith(b, cs) == a.endsWith(b, cs),
                       caseless ? "endsWith caseless" : "endsWith", a, b);
                expect(slot.contains(b, cs) == a.contains(b, cs),
                       caseless ? "contains caseless" : "contains", a, b);
                if (!b.isEmpty()) {
                    expect(slot.startsWith(b.front(), cs) == a.startsWith(b.front(), cs),
                           caseless ? "startsWith character caseless" : "startsWith character", a,
                           b);
                    expect(slot.endsWith(b.back(), cs) == a.endsWith(b.back(), cs),
                           caseless ? "endsWith character caseless" : "endsWith character", a, b);
                }
                const bool latin1 = std::all_of(b.cbegin(), b.cend(),
                                                [](QChar c) { return c.unicode() < 0x100; });
                if (latin1) {
                    const QByteArray bytes = b.toLatin1();
                    const QLatin1StringView view(bytes);
                    expect(slot.same(view, cs) == (order == 0),
                           caseless ? "same Latin-1 caseless" : "same Latin-1", a, b);
                    expect(slot.startsWith(view, cs) == a.startsWith(view, cs),
                           caseless ? "startsWith Latin-1 caseless" : "startsWith Latin-1", a, b);
                    expect(slot.endsWith(view, cs) == a.endsWith(view, cs),
                           caseless ? "endsWith Latin-1 caseless" : "endsWith Latin-1", a, b);
                }
            }
        }
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 checks differ from QString, such as:\n")
                                .arg(differing)
                                .arg(checks)
                            + wrong.join(u'\n')));
    }

    // A null text, an empty one and one with characters stay what they are through every way of
    // making, copying, moving and changing them, as the QString they stand for does: a null text
    // is one that was never set, and stored files tell it from an empty one.
    void keepsNullEmptyAndCharactersApart_data()
    {
        QTest::addColumn<SlotText>("text");
        QTest::addColumn<QString>("string");
        QTest::newRow("null") << SlotText() << QString();
        QTest::newRow("null QString") << SlotText(QString()) << QString();
        QTest::newRow("empty QString") << SlotText(u""_qs) << u""_qs;
        QTest::newRow("null bytes") << SlotText::fromUtf8(QByteArray()) << QString();
        QTest::newRow("empty bytes") << SlotText::fromUtf8(QByteArray("")) << u""_qs;
        QTest::newRow("empty UTF-8") << SlotText("") << u""_qs;
        QTest::newRow("null Latin-1") << SlotText(QLatin1StringView()) << QString();
        QTest::newRow("characters") << SlotText(u"Keen"_qs) << u"Keen"_qs;
        QTest::newRow("beyond ASCII") << SlotText("M\xc3\xbcnchen") << u"M\u00fcnchen"_qs;
        QTest::newRow("appended to null") << SlotText().append(u"CD") << u"CD"_qs;
        QTest::newRow("emptied by an edit") << SlotText(u"CD"_qs).remove(0, 2) << u""_qs;
        SlotText cleared(u"Keen"_qs);
        cleared.clear();
        QTest::newRow("cleared") << cleared << QString();
        SlotText joined(u"Keen"_qs);
        joined += SlotText(u" 4"_qs);
        QTest::newRow("joined") << joined << u"Keen 4"_qs;
    }
    void keepsNullEmptyAndCharactersApart()
    {
        QFETCH(SlotText, text);
        QFETCH(QString, string);
        const auto check = [&](const SlotText &t, const char *how) {
            QVERIFY2(t.isNull() == string.isNull(), how);
            QVERIFY2(t.isEmpty() == string.isEmpty(), how);
            QVERIFY2(t.toString().isNull() == string.isNull(), how);
            QVERIFY2(t.toString() == string, how);
            QVERIFY2(t == string && t == SlotText(string), how);
            QVERIFY2(t.utf8().size() == string.toUtf8().size(), how);
            // Whoever asks for the bytes may count on the null character after them.
            QVERIFY2(t.isNull() || t.utf8().data()[t.utf8().size()] == 0, how);
            QVERIFY2(qHash(t) == qHash(SlotText(string)), how);
        };
        check(text, "as made");
        SlotText copy = text;
        check(copy, "copied");
        SlotText moved = std::move(copy);
        check(moved, "moved");
        SlotText assigned(u"other"_qs);
        assigned = moved;
        check(assigned, "assigned");
        const SlotText &itself = assigned;
        assigned = itself;
        check(assigned, "assigned to itself");
        check(text, "after its copies");
    }

    // The texts of a list read from a file share their bytes; a start runs repairs over every game
    // that set a text to the value it has, and each such text would otherwise get bytes of its own.
    void anEqualTextKeepsItsBytes()
    {
        SlotText text = SlotText::fromUtf8(QByteArrayLiteral("~/DOS Games/Keen"));
        const char *bytes = text.bytes().data();
        text = QStringLiteral("~/DOS Games/Keen");
        QCOMPARE(text.bytes().data(), bytes);
        QVERIFY(!text.edit([](QString &s) { s.replace(u'\\', u'/'); }));
        QCOMPARE(text.bytes().data(), bytes);

        QVERIFY(text.edit([](QString &s) { s.append(u"/CD"); }));
        QCOMPARE(text, QStringLiteral("~/DOS Games/Keen/CD"));
        text = QStringLiteral("~/Spiele/M\u00fcnchen");
        QCOMPARE(text.bytes().toByteArray(),
                 QByteArray("~/Spiele/M\xc3\xbc"
                            "nchen"));
    }
};

MV_TEST_MAIN(TestSlotText)
#include "tst_slottext.moc"
