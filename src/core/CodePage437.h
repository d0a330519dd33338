#pragma once

// DOS wrote its text files in code page 437: the upper half holds accents and the box-drawing
// characters that readmes and FILE_ID.DIZ files draw their frames with.

#include <QByteArrayView>
#include <QString>

namespace core {

// `bytes` read as code page 437, every byte one character.
QString fromCodePage437(QByteArrayView bytes);

} // namespace core
