#pragma once

// Captions that hold a user's value: a game's title, a folder, a file, a volume label, the base
// drive C's name. Buttons, check boxes, radio buttons, group boxes, tabs and menu items read "&" as
// the mark of an access key, so "Tom & Jerry" would show as "Tom _Jerry" with Alt+Space as its key.
// Every such caption takes the value through these, so that "&" shows as itself; the translatable
// text around it keeps the access key a translator may have given it.

#include <QString>
#include <QStringView>

namespace ui {

// The user's value as it goes into such a caption.
QString captionValue(const QString &value);

// `text` with its first `placeholder` replaced by the user's value.
QString captionWith(const QString &text, QStringView placeholder, const QString &value);

// A window's title that names something of the user's, as it goes to the window. Qt reads "[*]"
// in a title as the place of the mark of unsaved changes and leaves it out where there are none:
// a game called "Doom [*] Edition" would be titled "Doom  Edition". Written twice, it shows once.
QString windowTitleAsWritten(const QString &title);

} // namespace ui
