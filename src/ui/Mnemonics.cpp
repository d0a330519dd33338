#include "ui/Mnemonics.h"

#include <algorithm>

#include <QAction>
#include <QSet>

namespace ui {

QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

namespace {

// The access key giveMnemonics gave an item last.
constexpr char kGivenKey[] = "mvGivenAccessKey";

// Where `text` could take an access key, best first: the first letters of its words, then its
// other letters and digits. A doubled "&" stands for itself and is skipped.
QList<qsizetype> candidates(const QString &text)
{
    QList<qsizetype> starts;
    QList<qsizetype> others;
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            ++i;
            wordStart = false;
            continue;
        }
        if (c.isLetterOrNumber())
            (wordStart ? starts : others) << i;
        wordStart = c.isSpace();
    }
    return starts + others;
}

} // namespace

void giveMnemonics(const QList<QAction *> &items)
{
    QSet<QChar> taken;
    for (const QAction *item : items) {
        if (const QChar key = mnemonicOf(item->text()); !key.isNull() && item->isVisible())
            taken.insert(key);
    }
    for (QAction *item : items) {
        const QString text = item->text();
        if (!item->isVisible() || item->isSeparator() || text.isEmpty()
            || !mnemonicOf(text).isNull())
            continue;
        // The letter the item had keeps its place when its caption changes (with the page
        // shown, the game chosen), so that the key a user learnt stays.
        QList<qsizetype> places = candidates(text);
        const QChar had = item->property(kGivenKey).toChar();
        if (!had.isNull()) {
            const auto same = std::find_if(places.cbegin(), places.cend(), [&](qsizetype at) {
                return text.at(at).toLower() == had;
            });
            if (same != places.cend())
                places.prepend(*same);
        }
        for (const qsizetype at : places) {
            const QChar key = text.at(at).toLower();
            if (taken.contains(key))
                continue;
            taken.insert(key);
            item->setProperty(kGivenKey, key);
            item->setText(text.left(at) + QLatin1Char('&') + text.mid(at));
            break;
        }
    }
}

} // namespace ui
