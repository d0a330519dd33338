#pragma once

// Names, identifiers, list words and file names are compared without regard to letter case
// throughout the program: stored lists and user input carry them in any case. Nor does the form
// of an accented letter count: a list or a folder that came from a Mac keeps "Ä" as "A" followed
// by the combining diaeresis (its decomposed form), where a name typed on Linux holds the one
// character "Ä"; the user sees and means the same name.

#include <algorithm>
#include <initializer_list>

#include <QAnyStringView>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// Whether `text` holds a character that may stand in another form (one at or above U+0300, where
// the combining marks begin). A text without one is in its composed form already, whatever else
// it holds, so that nothing below that needs composing to be compared.
bool mayTakeAnotherForm(QAnyStringView text);

// `text` with its letters composed (NFC), as the comparisons below read it. Only what a name is
// made of is changed this way: a stored title or path keeps the form it has.
QString composedForm(QStringView text);

// The comparison of two texts whose case or form differs, once the plain comparison has said
// they differ in their code units.
bool sameTextInAnyForm(QStringView a, QStringView b);

inline bool sameText(QStringView a, QStringView b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    return (mayTakeAnotherForm(a) || mayTakeAnotherForm(b)) && sameTextInAnyForm(a, b);
}

inline bool sameText(QStringView a, QLatin1String b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    return mayTakeAnotherForm(a) && sameTextInAnyForm(a, QString(b));
}

inline bool sameText(QStringView a, const char *b)
{
    return sameText(a, QLatin1String(b));
}

// Whether `text` is one of `values`, in the same way.
inline bool sameTextAny(QStringView text, std::initializer_list<const char *> values)
{
    return std::any_of(values.begin(), values.end(),
                       [text](const char *value) { return sameText(text, value); });
}

inline bool sameTextAny(QStringView text, std::initializer_list<QStringView> values)
{
    return std::any_of(values.begin(), values.end(),
                       [text](QStringView value) { return sameText(text, value); });
}

// The order of names shown in a list: alphabetical in the language of the program's texts, letter
// case and form aside, as sameText() reads them, so that a title and its twin in the other form
// sort side by side. 0 exactly where sameText() is true; else less or more than 0.
int compareText(QStringView a, QStringView b);

// Whether `text` begins with `prefix`, read as sameText() reads them.
bool startsWithText(QStringView text, QStringView prefix);

// The row of the file `name` among the entries `names` of one folder: the entry of that very
// name, else the first that differs from it in letter case alone (an unpacker's renaming of a
// stored name); -1 for none. The host keeps GAME.EXE and game.exe apart, and DOSBox runs each
// by its own short name, so a list that shows the stored file must not show its twin.
qsizetype indexOfFileName(const QStringList &names, QStringView name);

} // namespace platform
