#pragma once

// Cutting text to a length. A length counts UTF-16 units (or, for names on the disk, UTF-8 bytes),
// but a cut at such a count may fall between the two halves of a character beyond U+FFFF, between
// a letter and the marks that follow it, or inside an emoji sequence joined by U+200D. Half a
// character written to a file is a corrupted value (it reads back as U+FFFD or as bytes that are no
// UTF-8), and a letter without its mark is another letter. Every cut of a text to a count goes
// through these routines, which cut only where a character the user sees ends.

#include <QString>
#include <QStringView>

namespace core {

// The place at or before `at` (a UTF-16 index, clamped to the text) where a character the user
// sees begins; `at` itself when it is such a place.
qsizetype characterStartAtOrBefore(QStringView text, qsizetype at);

// The place at or after `at` (clamped to the text) where a character the user sees begins, or the
// text's end.
qsizetype characterStartAtOrAfter(QStringView text, qsizetype at);

// The longest start of `text` of at most `units` UTF-16 units that ends with a whole character.
QString leftWholeCharacters(const QString &text, qsizetype units);

// The longest end of `text` of at most `units` UTF-16 units that begins with a whole character.
QString rightWholeCharacters(const QString &text, qsizetype units);

// The longest start of `text` whose UTF-8 takes at most `bytes` bytes and that ends with a whole
// character (the names of files and folders, whose length the file system counts in bytes).
QString leftWholeCharactersInUtf8(const QString &text, qsizetype bytes);

// The whole character the user sees that holds the UTF-16 unit at `at` (a letter with its marks,
// both halves of a pair), or an empty text when `at` is outside the text.
QString characterAt(const QString &text, qsizetype at);

} // namespace core
