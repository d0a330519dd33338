/*
 * Chooses a font whose letters and box-drawing characters line up in columns. Known families are
 * tried in order and measured against a sample text, and the first even one is kept for the rest
 * of the run; dosTextFont then builds fonts from it.
 */
#include "ui/DosTextFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace ui {

QString dosLettersAndBoxes()
{
    return QStringLiteral("AaBbMmWwIil1O0.,:;-=_|#@ \u00e4\u00f6\u00fc\u00df\u00e9\u00c7"
                          "\u2550\u2551\u2554\u2557\u255a\u255d\u2560\u2563\u2566\u2569\u256c"
                          "\u2500\u2502\u250c\u2510\u2514\u2518\u251c\u2524\u252c\u2534\u253c"
                          "\u2591\u2592\u2593\u2588\u2580\u2584");
}

// Compares the other characters with the first, allowing 0.01 for rounding. An empty sample counts
// as even. It steps by UTF-16 unit, so a sample should hold no surrogate pairs.
bool drawsWithOneAdvance(const QFont &font, const QString &sample)
{
    if (sample.isEmpty())
        return true;
    const QFontMetricsF metrics(font);
    const qreal first = metrics.horizontalAdvance(QString(sample.at(0)));
    for (const QChar c : sample) {
        if (qAbs(metrics.horizontalAdvance(QString(c)) - first) > 0.01)
            return false;
    }
    return true;
}

QString dosTextFamily()
{
    // Worked out on the first call; a font installed afterwards is not noticed until the program
    // starts again.
    static const QString family = [] {
        // Debian's fonts-dejavu-core first; then monospaced families of other common packages
        // that have box drawing. "Monospace" alone may resolve to a font whose box drawing
        // falls back to a proportional font.
        const QStringList known
            = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
               QStringLiteral("Noto Sans Mono"),   QStringLiteral("Ubuntu Mono"),
               QStringLiteral("FreeMono"),         QStringLiteral("Menlo"),
               QStringLiteral("Courier New")};
        const QStringList installed = QFontDatabase::families();
        for (const QString &name : known) {
            if (!installed.contains(name, Qt::CaseInsensitive))
                continue;
            QFont font(name);
            font.setPointSize(12);
            // QFontInfo names the font really used, so a family that is listed but replaced by
            // another is passed over.
            if (QFontInfo(font).family().compare(name, Qt::CaseInsensitive) == 0
                && drawsWithOneAdvance(font, dosLettersAndBoxes()))
                return name;
        }
        // This last resort is taken without measuring it.
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

QFont dosTextFont(qint64 points)
{
    QFont font(dosTextFamily());
    font.setStyleHint(QFont::TypeWriter);
    // The range is checked before the cast to int: 12 is set, while 0 or 401 leaves the default
    // size.
    if (points > 0 && points <= 400)
        font.setPointSize(int(points));
    return font;
}

} // namespace ui
