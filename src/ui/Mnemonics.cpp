#include "ui/Mnemonics.h"

#include <algorithm>

#include <QAction>
#include <QHash>
#include <QSet>

namespace ui {

namespace {

// Where the "&" that marks `text`'s access key stands; -1 where none does ("&&" is a plain "&").
qsizetype accessKeyMark(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return i;
        ++i;
    }
    return -1;
}

} // namespace

QChar mnemonicOf(const QString &text)
{
    const qsizetype mark = accessKeyMark(text);
    return mark < 0 ? QChar() : text.at(mark + 1).toLower();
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

// `text` without the mark of its access key; a doubled "&" stays.
QString withoutAccessKey(const QString &text)
{
    const qsizetype mark = accessKeyMark(text);
    return mark < 0 ? text : text.left(mark) + text.mid(mark + 1);
}

// The access keys of a menu: which item has each, and which of them were given here (a text's
// own stays where its translator put it).
class AccessKeys
{
public:
    explicit AccessKeys(const QList<QAction *> &items)
    {
        for (QAction *item : items) {
            const QChar key = mnemonicOf(item->text());
            if (key.isNull() || !item->isVisible())
                continue;
            m_holders.insert(key, item);
            if (item->property(kGivenKey).toChar() == key)
                m_given.insert(item);
        }
    }

    // Gives `item` the first free key of its places, the one it had first; where none of them is
    // free, one that an item holding it, given its key here, can change for another free one of
    // its own (a menu with many items of the same few letters: the German genres).
    bool give(QAction *item, QSet<QChar> &asked)
    {
        const QString text = item->text();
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
            if (!m_holders.contains(text.at(at).toLower())) {
                take(item, text, at);
                return true;
            }
        }
        for (const qsizetype at : places) {
            const QChar key = text.at(at).toLower();
            QAction *holder = m_holders.value(key);
            if (asked.contains(key) || !m_given.contains(holder))
                continue;
            asked.insert(key);
            const QString held = holder->text();
            holder->setText(withoutAccessKey(held));
            if (give(holder, asked)) {
                take(item, text, at);
                return true;
            }
            holder->setText(held);
        }
        return false;
    }

private:
    void take(QAction *item, const QString &text, qsizetype at)
    {
        const QChar key = text.at(at).toLower();
        m_holders.insert(key, item);
        m_given.insert(item);
        item->setProperty(kGivenKey, key);
        item->setText(text.left(at) + QLatin1Char('&') + text.mid(at));
    }

    QHash<QChar, QAction *> m_holders;
    QSet<QAction *> m_given;
};

} // namespace

void giveMnemonics(const QList<QAction *> &items)
{
    AccessKeys keys(items);
    for (QAction *item : items) {
        if (!item->isVisible() || item->isSeparator() || item->text().isEmpty()
            || !mnemonicOf(item->text()).isNull())
            continue;
        QSet<QChar> asked;
        keys.give(item, asked);
    }
}

} // namespace ui
