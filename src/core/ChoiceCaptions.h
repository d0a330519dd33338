#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace core {

// The caption a choice shows for the word a setting stores ("lowest", "none", "discrete"), from
// the catalogue: a window in another language never shows the stored English word, and one word
// reads the same on every page. The word itself stays what is stored and written. A word the
// table does not hold (a name such as "OPL3", "UART" or "Nuked") is shown as it stands.
QString choiceCaption(QStringView word);
QStringList choiceCaptions(const QStringList &words);

} // namespace core
