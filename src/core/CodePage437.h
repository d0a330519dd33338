#pragma once

// DOS wrote its text files in code page 437: the upper half holds accents and the box-drawing
// characters that readmes and FILE_ID.DIZ files draw their frames with.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

// `bytes` read as code page 437, every byte one character.
QString fromCodePage437(QByteArrayView bytes);

// A DOS text as TYPE shows it: its control characters as the glyphs DOS draws for them ("\u2191"
// for 0x18, "\u2302" for DEL), NUL as a blank; tab and the line ends stay, as they lay the text
// out. Whatever it was decoded from, a text without control characters comes back as it was.
QString withControlGlyphs(const QString &text);

// A line of a DOS text file (a batch file) as the program keeps it: code page 437, with the
// control bytes 0x01 to 0x1F and 0x7F as the glyphs DOS draws for them ("\u2190" for ESC, which
// starts the ANSI.SYS sequences), so that the line stays one line of plain text and
// toCodePage437Line gives back every byte. Line feed, carriage return and Ctrl+Z never stand in a
// line: their glyphs are written as question marks. A NUL byte is left out. toCodePage437Line
// writes a byte for each character the user sees: a letter and its marks as the code page's
// letter where their composed form is one, anything else the code page lacks (an emoji of two
// halves) as one question mark, as DOS itself shows what it cannot draw.
QString fromCodePage437Line(QByteArrayView bytes);
QByteArray toCodePage437Line(QStringView text);
// The same line with the glyphs of the control bytes turned back into those control characters,
// as DOS reads the line from a batch file; tab, vertical tab and form feed, which separate words
// as a blank does, become blanks, so that whatever judges the line's commands reads them as DOS
// does (sameWordsAsDos gives that line with the other glyphs as they are).
QString withControlCharacters(const QString &line);
QString sameWordsAsDos(const QString &line);

} // namespace core
