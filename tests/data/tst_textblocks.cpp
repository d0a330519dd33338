#include <QtTest>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <thread>
#include <vector>

#include "common/TestMain.h"
#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/TextBlocks.h"
#include "data/TextLineReader.h"

namespace {

// Lines of every kind a list holds: recurring words, a game's own texts of every length around
// the steps the blocks take (eight characters at a time, the longest text a block takes, the first
// block's size), texts beyond ASCII and bytes that are not UTF-8.
QList<QByteArray> sampleLines(int games)
{
    QList<QByteArray> lines;
    for (int n = 0; n < games; ++n) {
        const QByteArray own = QByteArray::number(n);
        lines << "auto"
              << "svga_s3"
              << "~/DOS Games/Game " + own << ""
              << "x" << QByteArray(n % 1100 + 1, 'a' + char(n % 26)) << "Caf\xc3\xa9 " + own
              << "Latin-1 \xe9 " + own << "~/DOS Games/Game " + own << "GAME" + own + ".EXE";
    }
    return lines;
}

// Memory in use on the heap. Freed small chunks that the C library keeps at hand for the next
// allocation count as in use, so two figures are the same within kHeapSlack.
constexpr qint64 kHeapSlack = 16 * 1024;

qint64 heapInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // An allocator that takes the C library's place (a sanitizer's) leaves its figures at nought.
    const qint64 inUse = qint64(mallinfo2().uordblks);
    return inUse > 0 ? inUse : -1;
#else
    return -1;
#endif
}

// Each text is its line as the reader decodes it, null where the line is empty, and its bytes
// are followed by a null byte: whoever asks for them may count on it.
void compareWithLines(const std::vector<SlotText> &texts, const QList<QByteArray> &lines)
{
    QCOMPARE(qsizetype(texts.size()), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const SlotText &text = texts[std::size_t(i)];
        QCOMPARE(text, data::TextLineReader::decode(lines[i]));
        QCOMPARE(text.isNull(), lines[i].isEmpty());
        if (!text.isNull()) {
            const QByteArrayView bytes = text.bytes();
            QCOMPARE(bytes.data()[bytes.size()], '\0');
        }
    }
}

} // namespace

class TestTextBlocks : public QObject
{
    Q_OBJECT

private slots:
    void textsComeBackAsTheyWere();
    void textsOfBytesReadWholeComeBackAsTheyWere_data();
    void textsOfBytesReadWholeComeBackAsTheyWere();
    void onlyAsciiLinesStayInTheBytesReadWhole();
    void changingATextLeavesTheOthers();
    void textsOutliveTheReading();
    void nothingIsKeptAfterTheTexts();
    void textsOfManyReadingsLiveSideBySide();
    void textsOfAReadingGoBetweenThreads();
    void readingAListKeepsNothingForLater();
};

void TestTextBlocks::textsComeBackAsTheyWere()
{
    // More texts than the users a block counts at once, over many blocks.
    const QList<QByteArray> lines = sampleLines(1500);
    std::vector<SlotText> texts;
    {
        data::TextBlocks blocks;
        for (const QByteArray &line : lines)
            texts.push_back(blocks.take(line));
    }
    compareWithLines(texts, lines);
    if (QTest::currentTestFailed())
        return;
}

void TestTextBlocks::textsOfBytesReadWholeComeBackAsTheyWere_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("endsWithLineEnd");
    QTest::newRow("LF") << QByteArray("\n") << true;
    QTest::newRow("CRLF") << QByteArray("\r\n") << true;
    QTest::newRow("CR") << QByteArray("\r") << true;
    QTest::newRow("last line without its end") << QByteArray("\n") << false;
}

void TestTextBlocks::textsOfBytesReadWholeComeBackAsTheyWere()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, endsWithLineEnd);
    // A list read whole: its ASCII texts keep their characters in its bytes, the others go into
    // blocks; each comes back as the line reader of a device reads it, ended by a null byte.
    const QList<QByteArray> lines = sampleLines(300);
    QByteArray whole = "\xEF\xBB\xBF" + lines.join(lineEnd);
    if (endsWithLineEnd)
        whole += lineEnd;
    QBuffer device(&whole);
    QVERIFY(device.open(QIODevice::ReadOnly));
    data::TextLineReader byDevice(&device);
    QList<QByteArray> expected;
    QByteArrayView line;
    while (byDevice.next(line))
        expected << line.toByteArray();
    device.close();
    QCOMPARE(expected, lines);

    std::vector<SlotText> texts;
    {
        QByteArray bytes = whole;
        bytes.detach();
        data::TextLineReader in(bytes);
        data::TextBlocks blocks(bytes);
        while (in.next(line))
            texts.push_back(blocks.take(line));
        QCOMPARE(in.error(), data::TextLineReader::Error::None);
        QCOMPARE(in.lineNumber(), qint64(lines.size()));
    }
    QCOMPARE(qsizetype(texts.size()), lines.size());
    compareWithLines(texts, lines);
    if (QTest::currentTestFailed())
        return;
    // The texts outlive the reading and its bytes; changing one leaves the others.
    texts[2].append(u"/CD");
    QCOMPARE(texts[2], QStringLiteral("~/DOS Games/Game 0/CD"));
    QCOMPARE(texts[8], QStringLiteral("~/DOS Games/Game 0"));
}

void TestTextBlocks::onlyAsciiLinesStayInTheBytesReadWhole()
{
    // Lines of every length up to three steps of eight, with a byte beyond ASCII in each place
    // or none, each followed by a line beyond ASCII; the bytes end with a short line, of ASCII or
    // not, that has fewer than eight bytes after its start.
    QList<QByteArray> lines;
    for (int size = 1; size <= 24; ++size) {
        for (int place = -1; place < size; ++place) {
            QByteArray line(size, 'a');
            if (place >= 0)
                line[place] = '\xe9';
            lines << line << "\xe9";
        }
    }
    for (const QByteArray &last : {QByteArray("end"), QByteArray("e\xe9")}) {
        const QList<QByteArray> all = lines + QList<QByteArray> {last};
        QByteArray bytes = all.join('\n');
        bytes.detach();
        const char *begin = bytes.constData();
        const char *end = begin + bytes.size();
        data::TextLineReader in(bytes);
        data::TextBlocks blocks(bytes);
        QByteArrayView line;
        qsizetype i = 0;
        std::vector<SlotText> texts;
        while (in.next(line)) {
            QVERIFY(i < all.size());
            texts.push_back(blocks.take(line));
            const QByteArray &expected = all[i++];
            QCOMPARE(texts.back(), data::TextLineReader::decode(expected));
            const char *at = texts.back().bytes().data();
            const bool ascii = !expected.contains('\xe9');
            QVERIFY2((at >= begin && at < end) == ascii, expected.toHex().constData());
        }
        QCOMPARE(i, all.size());
    }
}

void TestTextBlocks::changingATextLeavesTheOthers()
{
    data::TextBlocks blocks;
    SlotText first = blocks.take("~/DOS Games/Keen");
    const SlotText again = blocks.take("~/DOS Games/Keen");
    SlotText next = blocks.take("KEEN.EXE");
    SlotText last = blocks.take("auto");
    QCOMPARE(again, first);

    first.append(u"/CD");
    first.replace(0, 1, u'/');
    next.replace(QStringLiteral("KEEN"), QStringLiteral("K"));
    QCOMPARE(first, QStringLiteral("//DOS Games/Keen/CD"));
    QCOMPARE(again, QStringLiteral("~/DOS Games/Keen"));
    QCOMPARE(next, QStringLiteral("K.EXE"));
    QCOMPARE(last, QStringLiteral("auto"));

    // The only text left of its block grows where it stands or moves; either way it keeps its
    // characters and its null character.
    SlotText kept = blocks.take("ab");
    blocks.take("cd");
    first = SlotText();
    next = SlotText();
    last = SlotText();
    kept.append(QStringLiteral("cdefgh"));
    kept.prepend(u"_");
    QCOMPARE(kept, QStringLiteral("_abcdefgh"));
    QCOMPARE(kept.bytes().data()[kept.bytes().size()], '\0');
    QCOMPARE(again, QStringLiteral("~/DOS Games/Keen"));
}

void TestTextBlocks::textsOutliveTheReading()
{
    SlotText text;
    SlotText copy;
    {
        data::TextBlocks blocks;
        text = blocks.take("Commander Keen");
        copy = text;
    }
    QCOMPARE(text, QStringLiteral("Commander Keen"));
    text.clear();
    QCOMPARE(copy, QStringLiteral("Commander Keen"));
}

void TestTextBlocks::nothingIsKeptAfterTheTexts()
{
    if (heapInUse() < 0)
        QSKIP("the C library does not tell the memory in use");
    const QList<QByteArray> lines = sampleLines(3000);
    const qint64 before = heapInUse();
    qint64 whileHeld = 0;
    {
        std::vector<SlotText> texts;
        data::TextBlocks blocks;
        for (const QByteArray &line : lines)
            texts.push_back(blocks.take(line));
        whileHeld = heapInUse();
    }
    const qint64 after = heapInUse();
    QVERIFY(whileHeld > before + (1 << 20));
    // Every block went with its last text, and the reading itself kept nothing.
    QVERIFY2(after - before < kHeapSlack, qPrintable(QString::number(after - before)));
}

// The texts of a list read whole, as the reader hands them out, and the lines they came from.
std::vector<SlotText> readWhole(const QByteArray &list)
{
    QByteArray bytes = list;
    bytes.detach();
    data::TextLineReader in(bytes);
    data::TextBlocks blocks(bytes);
    std::vector<SlotText> texts;
    QByteArrayView line;
    while (in.next(line))
        texts.push_back(blocks.take(line));
    return texts;
}

void TestTextBlocks::textsOfManyReadingsLiveSideBySide()
{
    if (heapInUse() < 0)
        QSKIP("the C library does not tell the memory in use");
    // More readings whose texts all live on than the program tells apart at once: those past
    // them get texts of their own, and every reading's texts stay its own, also when the bytes of
    // earlier readings have gone and later ones take their place.
    constexpr int kReadings = 1500;
    const auto listOf = [](int reading) {
        return "Game " + QByteArray::number(reading) + "\nauto\n~/DOS Games/"
            + QByteArray::number(reading) + "\n";
    };
    const qint64 before = heapInUse();
    {
        std::vector<std::vector<SlotText>> readings;
        for (int r = 0; r < kReadings; ++r) {
            readings.push_back(readWhole(listOf(r)));
            // Every third reading is let go at once, so that its place is taken again.
            if (r % 3 == 2)
                readings[std::size_t(r - 1)].clear();
        }
        for (int r = 0; r < kReadings; ++r) {
            const std::vector<SlotText> &texts = readings[std::size_t(r)];
            if (r % 3 == 1) {
                QVERIFY(texts.empty());
                continue;
            }
            QCOMPARE(qsizetype(texts.size()), qsizetype(3));
            QCOMPARE(texts[0], u"Game %1"_qs.arg(r));
            QCOMPARE(texts[1], u"auto"_qs);
            QCOMPARE(texts[2], u"~/DOS Games/%1"_qs.arg(r));
        }
    }
    const qint64 after = heapInUse();
    QVERIFY2(after - before < kHeapSlack, qPrintable(QString::number(after - before)));
}

void TestTextBlocks::textsOfAReadingGoBetweenThreads()
{
    if (heapInUse() < 0)
        QSKIP("the C library does not tell the memory in use");
    // A save in the background copies the games and lets its copies go while the window keeps
    // its own: copies of the same texts made and dropped in several threads at once leave every
    // text as it was, and the bytes go with the last of them.
    const QList<QByteArray> lines = sampleLines(200);
    const QByteArray list = lines.join('\n');
    const qint64 before = heapInUse();
    {
        const std::vector<SlotText> texts = readWhole(list);
        QCOMPARE(qsizetype(texts.size()), lines.size());
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&texts] {
                for (int round = 0; round < 200; ++round) {
                    std::vector<SlotText> copies = texts;
                    copies.front() = copies.back();
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(texts[std::size_t(i)], data::TextLineReader::decode(lines[i]));
    }
    const qint64 after = heapInUse();
    QVERIFY2(after - before < kHeapSlack, qPrintable(QString::number(after - before)));
}

// A list whose setting words recur in every game, as every list's do; `word` tells two lists apart.
QString writeList(const QString &word, int games)
{
    resetAppForTesting();
    App.NumberOfGames = 13 + games;
    data::growForNumberOfGames();
    for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s) {
        GameSlot &g = slotAt(s);
        g.GameTitle = QStringLiteral("Game %1").arg(s);
        g.CpuCore = word + QStringLiteral("dynamic");
        g.Scalertype = word + QStringLiteral("advmame2x");
        g.machinetype = word + QStringLiteral("svga_s3");
        g.Drivepathes[1] = QStringLiteral("~/DOS Games/Game %1").arg(s);
        g.Autoexec[0] = word + QStringLiteral("@echo off");
    }
    const QString list = data::gamesListFolder() + u'/' + word;
    const data::GamesListSaveResult saved = data::saveGamesList();
    QFile::remove(list);
    if (saved.status != data::GamesListSaveResult::Status::Saved
        || !QFile::rename(saved.filePath, list))
        return {};
    resetAppForTesting();
    return list;
}

void TestTextBlocks::readingAListKeepsNothingForLater()
{
    if (heapInUse() < 0)
        QSKIP("the C library does not tell the memory in use");
    const QString first = writeList(QStringLiteral("first "), 3);
    const QString second = writeList(QStringLiteral("second "), 300);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // A first read in the process, for whatever the library sets up once; its few games have
    // nothing that recurs often.
    QVERIFY(data::commitGamesList(data::readGamesListFile(first)).ok());
    resetAppForTesting();
    data::sizeGameSlots();
    const qint64 before = heapInUse();
    QVERIFY(data::commitGamesList(data::readGamesListFile(second)).ok());
    QCOMPARE(slotAt(20).machinetype, QStringLiteral("second svga_s3"));
    std::vector<GameSlot>().swap(App.Games);
    resetAppForTesting();
    data::sizeGameSlots();
    // The next read starts where this one did: nothing of its texts lives on.
    const qint64 after = heapInUse();
    QVERIFY2(after - before < kHeapSlack, qPrintable(QString::number(after - before)));
}

MV_TEST_MAIN(TestTextBlocks)
#include "tst_textblocks.moc"
