/*
 * Hands out the constant row table and finds a row by section and key through a hash built on the
 * first lookup.
 */
#include "core/ConfSettings.h"

#include <QHash>

namespace core {

namespace {

QString lookupName(const QString &section, const QString &key)
{
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

} // namespace

std::span<const ConfSettingRow> confSettings()
{
    return confrows::kRows;
}

const ConfSettingRow *findConfSetting(const QString &section, const QString &key)
{
    static const QHash<QString, const ConfSettingRow *> rows = [] {
        QHash<QString, const ConfSettingRow *> byName;
        // Of two spellings such as "nosound" and "Nosound" the later row stays, as insert
        // replaces.
        for (const ConfSettingRow &row : confSettings())
            byName.insert(lookupName(QLatin1String(row.section), row.keyText()), &row);
        return byName;
    }();
    return rows.value(lookupName(section, key));
}

} // namespace core
