/*
 * Translates layout names in both directions through two hashes keyed by case-folded text; both
 * adders share one helper that keeps an existing entry, so the order of adding matters.
 */
#include "core/KeyboardLayoutNames.h"

namespace core {

namespace {

void addFirst(QHash<QString, QString> &names, const QString &name, const QString &value)
{
    const QString key = name.toCaseFolded();
    if (!names.contains(key))
        names.insert(key, value);
}

} // namespace

void KeyboardLayoutNames::addStored(const QString &shown, const QString &stored)
{
    addFirst(m_storedByShown, shown, stored);
}

void KeyboardLayoutNames::addShown(const QString &stored, const QString &shown)
{
    addFirst(m_shownByStored, stored, shown);
}

QString KeyboardLayoutNames::stored(const QString &layout) const
{
    if (m_storedByShown.isEmpty() || layout.isEmpty())
        return layout;
    // A text without an entry comes back in its own letter case, since only the key is folded.
    return m_storedByShown.value(layout.toCaseFolded(), layout);
}

QString KeyboardLayoutNames::shown(const QString &stored) const
{
    if (m_shownByStored.isEmpty() || stored.isEmpty())
        return stored;
    return m_shownByStored.value(stored.toCaseFolded(), stored);
}

} // namespace core
