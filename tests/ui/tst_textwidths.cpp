// The widths of texts kept per font are the widths the font measures: asked again, asked in
// another font between, with more fonts or texts in use than are kept, for the least line a text
// shows on whole, and for the widest piece a wrapped line cannot break inside.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>
#include <QTextLayout>

#include "common/TestMain.h"
#include "ui/TextWidths.h"

namespace {

// Fonts that measure one text differently: the window's, bold, larger, fixed pitch, and two with
// the window's measures but other advances: wider spaces, no kerning.
QList<QFont> someFonts()
{
    const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont bold = base;
    bold.setBold(true);
    QFont large = base;
    large.setPointSize(base.pointSize() + 9);
    QFont pixels = base;
    pixels.setPixelSize(31);
    QFont spaced = base;
    spaced.setWordSpacing(7);
    QFont unkerned = base;
    unkerned.setKerning(false);
    return {base,   bold,    large, pixels, QFontDatabase::systemFont(QFontDatabase::FixedFont),
            spaced, unkerned};
}

const QStringList kTexts {QString(),
                          QStringLiteral("Wg"),
                          QStringLiteral("Morvalinth Toolbox"),
                          QStringLiteral("First Person Shooter (FPS)"),
                          QStringLiteral("Übergröße – «Straße»"),
                          QStringLiteral("iiii"),
                          QStringLiteral("AVAWAY To")};

} // namespace

class TestTextWidths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthsAreTheFontsOwn_data()
    {
        QTest::addColumn<int>("fontsInTurn");
        QTest::addColumn<int>("textsInTurn");
        QTest::newRow("a few fonts and texts, asked over and over") << 5 << 0;
        // More fonts than are kept: each is put aside and measured again in its turn.
        QTest::newRow("more fonts than are kept") << 20 << 0;
        // More texts of one font than are kept: the font starts its widths again.
        QTest::newRow("more texts than are kept") << 1 << 9000;
    }
    void widthsAreTheFontsOwn()
    {
        QFETCH(int, fontsInTurn);
        QFETCH(int, textsInTurn);
        QList<QFont> fonts = someFonts();
        for (int size = 6; fonts.size() < fontsInTurn; ++size) {
            QFont sized = fonts.constFirst();
            sized.setPointSize(size);
            fonts << sized;
        }
        QStringList texts = kTexts;
        for (int i = 0; i < textsInTurn; ++i)
            texts << QStringLiteral("Game %1").arg(i);
        for (int round = 0; round < 3; ++round) {
            for (const QString &text : std::as_const(texts)) {
                for (const QFont &font : std::as_const(fonts)) {
                    QCOMPARE(ui::textWidth(font, text), QFontMetrics(font).horizontalAdvance(text));
                    if (textsInTurn > 0)
                        break;
                }
            }
        }
    }

    void aFontChangedInPlaceMeasuresAfresh()
    {
        // A widget's font that takes another size is another font to the kept widths.
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        const QString text = QStringLiteral("Games included");
        const int before = ui::textWidth(font, text);
        font.setPointSize(font.pointSize() * 2);
        QVERIFY(ui::textWidth(font, text) > before);
        QCOMPARE(ui::textWidth(font, text), QFontMetrics(font).horizontalAdvance(text));
    }

    // The whole width is the least line a text shows on whole, as a list's row lays it out: the
    // rounded width may be a pixel or two short of it.
    void wholeWidthIsTheLeastLineTheTextFills()
    {
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        for (const QFont &font : someFonts()) {
            for (const QString &text : kTexts) {
                if (text.isEmpty())
                    continue;
                const int whole = ui::wholeTextWidth(font, text);
                QVERIFY(whole >= ui::textWidth(font, text));
                QTextLayout layout(text, font);
                layout.setTextOption(wrap);
                layout.beginLayout();
                QTextLine line = layout.createLine();
                line.setLineWidth(whole);
                const bool oneLine = !layout.createLine().isValid();
                layout.endLayout();
                QVERIFY2(oneLine, qPrintable(text));
                QVERIFY2(line.naturalTextWidth() > whole - 1, qPrintable(text));
            }
        }
    }

    void widestPieceIsTheWidestWord()
    {
        for (const QFont &font : someFonts()) {
            const QFontMetrics metrics(font);
            // A line breaks between words and after a slash or hyphen; never inside a word.
            QVERIFY(qAbs(ui::widestUnbreakablePiece(font, QStringLiteral("Strategy (turn-based)"))
                         - metrics.horizontalAdvance(QStringLiteral("Strategy")))
                    <= 1);
            QVERIFY(qAbs(ui::widestUnbreakablePiece(font, QStringLiteral("a bb Wolfenstein c"))
                         - metrics.horizontalAdvance(QStringLiteral("Wolfenstein")))
                    <= 1);
            QCOMPARE(ui::widestUnbreakablePiece(font, QString()), 0);
            // The piece and the whole text's width are kept apart.
            const QString one = QStringLiteral("Unbreakable");
            QVERIFY(qAbs(ui::widestUnbreakablePiece(font, one) - ui::textWidth(font, one)) <= 1);
            QCOMPARE(ui::textWidth(font, QStringLiteral("a bb Wolfenstein c")),
                     metrics.horizontalAdvance(QStringLiteral("a bb Wolfenstein c")));
        }
    }
};

MV_TEST_MAIN(TestTextWidths)
#include "tst_textwidths.moc"
