/*
 * Checks that cutting a text to a number of UTF-16 units or UTF-8 bytes never splits what a reader
 * sees as one character, such as a letter with its accent, a joined emoji or a flag. The short
 * tables place cuts inside and beside such characters and compare the part that is kept. The long
 * texts cover the search for boundaries near the cut, whose answers have to equal those of Qt's
 * own boundary finder run over the whole text.
 */
#include <QTest>

#include "common/TestMain.h"
#include "core/TextCuts.h"

#include <QTextBoundaryFinder>

using namespace core;

namespace {

// Letters of every kind a title, a folder or a line may hold, and where their characters begin.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a pair of halves
const QString kExtB = QString::fromUtf8("\xF0\xA0\x80\x80"); // U+20000, CJK Extension B
const QString kMarkedE = QStringLiteral("e\u0301"); // e and a combining acute
// The family is one character of 8 units (2 + 1 + 2 + 1 + 2) and 18 bytes in UTF-8. The cuts in
// the tables below rely on these lengths.
const QString kFamily = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                          "\xF0\x9F\x91\xA7"); // man ZWJ woman ZWJ girl
const QString kFlag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"); // two regional letters
const QString kHebrew = QStringLiteral("\u05E9\u05B8\u05DC"); // shin, qamats, lamed

} // namespace

class TestTextCuts : public QObject
{
    Q_OBJECT

private slots:
    void leftCut_data();
    void leftCut();
    void rightCut_data();
    void rightCut();
    void byteCut_data();
    void byteCut();
    void characterHeld_data();
    void characterHeld();
    void longTextCutNearItsEnd();
    void longTextCutAsWhole_data();
    void longTextCutAsWhole();
};

// The count is in UTF-16 units and is an upper limit. A cut that falls inside a character moves
// back to its start, so the result may be shorter than asked for.
void TestTextCuts::leftCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("kept");

    QTest::newRow("plain") << "Commander Keen" << 9 << "Commander";
    QTest::newRow("shorter than the count") << "Keen" << 11 << "Keen";
    QTest::newRow("nothing") << "Keen" << 0 << "";
    QTest::newRow("inside an emoji") << ("AB" + kEmoji) << 3 << "AB";
    QTest::newRow("after an emoji") << ("AB" + kEmoji + "C") << 4 << ("AB" + kEmoji);
    QTest::newRow("inside Extension B") << (kExtB + kExtB) << 3 << kExtB;
    // Four units would give "Cafe" with the accent lost, which is a different word. The whole
    // marked letter goes instead.
    QTest::newRow("between a letter and its mark") << ("Caf" + kMarkedE + "s") << 4 << "Caf";
    QTest::newRow("after the mark") << ("Caf" + kMarkedE + "s") << 5 << ("Caf" + kMarkedE);
    // Six units end right after the woman: 1 for "x", 2 for the man, 1 for the joiner, 2 for her.
    // No surrogate pair is split there, but the family would be, so only "x" is left.
    QTest::newRow("inside a joined family") << ("x" + kFamily) << 6 << "x";
    QTest::newRow("inside a flag") << ("x" + kFlag) << 3 << "x";
    // The vowel point belongs to the shin before it. One unit cannot hold both, so nothing is
    // kept.
    QTest::newRow("right-to-left with a point") << kHebrew << 1 << "";
    QTest::newRow("right-to-left after the point") << kHebrew << 2 << kHebrew.left(2);
    QTest::newRow("a tab is a character") << "a\tb" << 2 << "a\t";
}

void TestTextCuts::leftCut()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    QFETCH(QString, kept);
    QCOMPARE(leftWholeCharacters(text, units), kept);
}

// Counted from the end, the cut moves forward to the next character, so a piece at the front is
// dropped.
void TestTextCuts::rightCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("kept");

    QTest::newRow("plain") << "Commander Keen" << 4 << "Keen";
    QTest::newRow("shorter than the count") << "Keen" << 11 << "Keen";
    QTest::newRow("inside an emoji") << (kEmoji + "AB") << 3 << "AB";
    // The last unit is the accent alone. Without its letter it would attach itself to whatever
    // text is put in front, so the result is empty.
    QTest::newRow("a mark alone") << ("Caf" + kMarkedE) << 1 << "";
    QTest::newRow("the letter with its mark") << ("Caf" + kMarkedE) << 2 << kMarkedE;
    QTest::newRow("inside a joined family") << (kFamily + "x") << 4 << "x";
}

void TestTextCuts::rightCut()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    QFETCH(QString, kept);
    QCOMPARE(rightWholeCharacters(text, units), kept);
}

// The limit is in UTF-8 bytes, while the kept text still has to end at a whole character. "Übung"
// needs 2 bytes for its first letter, so 1 byte keeps nothing and 3 bytes keep "Üb".
void TestTextCuts::byteCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("kept");

    QTest::newRow("plain") << "Keen" << 3 << "Kee";
    QTest::newRow("fits") << "Keen" << 4 << "Keen";
    QTest::newRow("umlaut of two bytes") << "Übung" << 1 << "";
    QTest::newRow("umlaut whole") << "Übung" << 3 << "Üb";
    QTest::newRow("emoji of four bytes") << ("a" + kEmoji) << 4 << "a";
    QTest::newRow("emoji whole") << ("a" + kEmoji) << 5 << ("a" + kEmoji);
    // "Caf" takes 3 bytes, the "e" 1 and the accent 2. Five bytes end inside the accent, so the
    // "e" goes as well; with 6 the letter fits.
    QTest::newRow("letter without its mark") << ("Caf" + kMarkedE) << 5 << "Caf";
    QTest::newRow("letter with its mark") << ("Caf" + kMarkedE) << 6 << ("Caf" + kMarkedE);
    QTest::newRow("joined family") << ("x" + kFamily) << 12 << "x";
}

void TestTextCuts::byteCut()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(QString, kept);
    const QString cut = leftWholeCharactersInUtf8(text, bytes);
    QCOMPARE(cut, kept);
    QVERIFY(cut.toUtf8().size() <= bytes);
}

// The index may point at any unit of a character, the second half of a pair or a mark included,
// and gives the whole character. An index equal to the length lies outside and gives an empty
// text.
void TestTextCuts::characterHeld_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("character");

    QTest::newRow("a letter") << "abc" << 1 << "b";
    QTest::newRow("the mark of a letter") << ("Caf" + kMarkedE) << 4 << kMarkedE;
    QTest::newRow("the second half") << ("a" + kEmoji) << 2 << kEmoji;
    QTest::newRow("the first half") << ("a" + kEmoji) << 1 << kEmoji;
    QTest::newRow("outside") << "abc" << 3 << "";
}

void TestTextCuts::characterHeld()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, character);
    QCOMPARE(characterAt(text, at), character);
}

void TestTextCuts::longTextCutNearItsEnd()
{
    // The console's output: the boundaries are found near the cut, as in the whole text.
    const QString text = QString(100000, u'x') + kMarkedE + kEmoji + "end";
    QCOMPARE(leftWholeCharacters(text, 100001), QString(100000, u'x'));
    QCOMPARE(rightWholeCharacters(text, 4), "end");
    // Six units begin at the accent: 1 for it, 2 for the emoji, 3 for "end". The accent is
    // dropped, and with 7 units in the next check its letter comes along and both stay.
    QCOMPARE(rightWholeCharacters(text, 6), kEmoji + "end");
    QCOMPARE(rightWholeCharacters(text, 7), kMarkedE + kEmoji + "end");
    // A letter of more marks than the nearby stretch looks at is not cut either.
    const QString heavy = "a" + QString(1100, QChar(0x0301)) + "b";
    // The "a" and its 1100 marks are one character, so a cut at 1000 has to go back to the very
    // start and keeps nothing. From the right, the next boundary is the one before "b".
    QCOMPARE(leftWholeCharacters(heavy, 1000), "");
    QCOMPARE(rightWholeCharacters(heavy, 1000), "b");
    // Flags pair their halves from the start of their run, which may lie far before the cut.
    const QString flags = QString(2000, u'x') + "y" + kFlag.repeated(40);
    // 2001 units come before the flags and a flag has 4, so this cut lies in the middle of the
    // 31st and 30 are kept. A search that began at an odd regional letter would pair the wrong
    // halves.
    QCOMPARE(leftWholeCharacters(flags, 2001 + 4 * 30 + 2), flags.left(2001 + 4 * 30));
    QCOMPARE(rightWholeCharacters(flags, 4 * 9 + 2), kFlag.repeated(9));
}

// The characters are between 152 and 301 units long, so many cuts inside them have no boundary
// close by.
void TestTextCuts::longTextCutAsWhole_data()
{
    QTest::addColumn<QString>("character");

    const QString man = QString::fromUtf8("\xF0\x9F\x91\xA8");
    const QString joiner = QStringLiteral("\u200D");
    QTest::newRow("emoji joined past the nearby stretch") << (man + (joiner + man).repeated(50));
    QTest::newRow("joined emoji with marks")
        << (man + (QStringLiteral("\uFE0F") + joiner + man).repeated(40));
    QTest::newRow("a letter of many marks") << ("a" + QString(300, QChar(0x0301)));
    QTest::newRow("a run of flags") << kFlag.repeated(60);
}

void TestTextCuts::longTextCutAsWhole()
{
    // In a long text the boundaries are looked for near the cut; wherever the cut falls, they are
    // the ones the whole text has.
    QFETCH(QString, character);
    const QString text = QString(2000, u'x') + character + "end";
    QTextBoundaryFinder whole(QTextBoundaryFinder::Grapheme, text);
    // The loop starts 10 units before the character and includes the end of the text, so plain
    // letters, both edges and all inner positions are compared.
    for (qsizetype at = 1990; at <= text.size(); ++at) {
        whole.setPosition(at);
        const qsizetype before = whole.isAtBoundary() ? at : whole.toPreviousBoundary();
        // The search for the previous boundary has moved the finder, so it is set back before it
        // looks the other way. At a boundary both answers are the position itself.
        whole.setPosition(at);
        const qsizetype after = whole.isAtBoundary() ? at : whole.toNextBoundary();
        QCOMPARE(characterStartAtOrBefore(text, at), before);
        QCOMPARE(characterStartAtOrAfter(text, at), after);
    }
}

MV_TEST_MAIN(TestTextCuts)
#include "tst_textcuts.moc"
