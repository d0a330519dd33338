#pragma once

// The full-screen and window resolutions of a game: for each mode, as the game asks ("original"),
// the current display, or a fixed size from a list of sixteen trimmed to the display. Sizes are
// in device pixels, as the emulator counts them.

#include <array>

#include <QSize>
#include <QString>
#include <QStringList>

namespace settings {

// The resolution dialog's working values, as the game stores them.
struct ResolutionValues
{
    std::array<qint64, 2> kinds {}; // full screen, window: 0 original, 1 the display, 2 fixed
    QString full; // the fixed full-screen size ("640x480")
    QString window; // the fixed window size
    qint64 zeroToZero = 0; // full screen from the display: 0 its size, 1 "0x0"
    bool operator==(const ResolutionValues &) const = default;
};

enum class ResolutionMode { FullScreen = 0, Window = 1 };

// "1440x900".
QString sizeText(QSize size);

// The sixteen fixed sizes, smallest first.
QStringList screenSizes();
// The sizes offered on a display: the ones wider than the display go, and the ones whose four-digit
// height is taller than it (a three-digit height always stays).
QStringList screenSizesFor(QSize display);
// Whether a stored size is one of the sixteen (letter case does not matter).
bool isListedSize(const QString &size);
// The size the list shows for a stored one: a listed size as it is, else "640x480".
QString shownSize(const QString &stored);

// A stored kind outside 0 to 2 is shown as 0 (original), as the configuration file then gets no
// line for it and the emulator uses its own default.
qint64 shownKind(qint64 stored);
// The rows of the full-screen popup: the display size and "0x0".
QStringList displayPopupRows(QSize display);

// The reset: both kinds to 0 and the fixed size of the page shown to "640x480". (The size list's
// own reset, ScreenSizeListDialog::resetValues, puts only its size back: the kind stays.)
ResolutionValues resetResolutions(ResolutionValues values, bool fullscreen);

// The lines that carry the display size, as the dialog shows them.
QString fullCurrentLine(qint64 zeroToZero, QSize display, const QString &previous);
QString windowCurrentLine(QSize display);

} // namespace settings
