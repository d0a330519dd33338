#pragma once

// The standard pictures the program draws itself. Qt's own style, the one left where the desktop
// has no icon theme, carries its computer, floppy disk and hard disk at 16 px only and its message
// signs at 32 px: shown larger, or on a scaled screen, they stood small beside the pictures around
// them, or blurred. ui::standardIcon, the one way the program takes a standard picture, draws
// them at every size and scale they are shown at.

#include <optional>

#include <QSize>
#include <QString>
#include <QStyle>

class QPainter;

namespace ui {

struct OwnStandardPicture
{
    QString themeName; // the picture's name in a freedesktop icon theme, taken where there is one
    void (*draw)(QPainter &painter); // draws it in a square of `kOwnPictureDesign`
};

inline constexpr QSize kOwnPictureDesign(32, 32);

// The program's own form of `which`; none for a picture the style carries at every size.
std::optional<OwnStandardPicture> ownStandardPicture(QStyle::StandardPixmap which);

} // namespace ui
