#pragma once

// DOS wrote its text files in code page 437: the upper half holds accents and the box-drawing
// characters that readmes and FILE_ID.DIZ files draw their frames with.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

// `bytes` read as code page 437, every byte one character.
QString fromCodePage437(QByteArrayView bytes);
// `text` written in code page 437, one byte a character; a character the code page does not hold
// becomes a question mark, as DOS itself shows what it cannot draw. fromCodePage437 gives the
// text of every byte back.
QByteArray toCodePage437(QStringView text);

} // namespace core
