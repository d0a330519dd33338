#pragma once

// The names of the keyboard layouts in one language: the fixed English name each is stored under
// in the list files, and the name it is shown and held by while the program runs. The keyboard
// module makes them for the language in use (settings::layoutNamesInUse) and the start keeps
// them in App.KeyboardLayoutNames, which the readers and writers of the lists read; the names
// themselves are the value, so two are equal only where every layout is named alike.

#include <QHash>
#include <QString>

namespace core {

class KeyboardLayoutNames
{
public:
    // No names: every name is stored and shown as it stands (what a list holds stays unchanged).
    KeyboardLayoutNames() = default;

    // `shown` is stored as `stored`; the first name added for a text decides, in any letter case.
    void addStored(const QString &shown, const QString &stored);
    // A layout stored as `stored` (a stored name, an older one or a layout code) is shown as
    // `shown`; the first name added for a text decides, in any letter case.
    void addShown(const QString &stored, const QString &shown);

    // The name under which the layout shown as `layout` is stored; a name of no layout as it is.
    QString stored(const QString &layout) const;
    // The name the layout stored as `stored` is shown by; anything else as it is.
    QString shown(const QString &stored) const;

    bool isEmpty() const { return m_storedByShown.isEmpty() && m_shownByStored.isEmpty(); }
    friend bool operator==(const KeyboardLayoutNames &, const KeyboardLayoutNames &) = default;

private:
    // Keyed by the names case-folded.
    QHash<QString, QString> m_storedByShown;
    QHash<QString, QString> m_shownByStored;
};

} // namespace core
