#include "ui/EveryWindow.h"

#include "ui/AccessibleNames.h"
#include "ui/FocusFrameStyle.h"
#include "ui/FocusInSight.h"
#include "ui/LaidOutBeforeDrawn.h"
#include "ui/WheelOverControls.h"

namespace ui {

void installWhatEveryWindowShares()
{
    // A screen reader names every control by the caption it is read by.
    nameControlsByTheirCaptions();
    // The focus shows wherever it stands, on the default button too.
    useFocusFrameStyle();
    // Tab into a page that scrolls brings the control it reaches into sight.
    keepTheFocusInSight();
    // The wheel scrolls a page on past the controls it meets, unless the user chose the control.
    letTheWheelScrollPastControls();
    // A window opens as it settles: what its showing asked to be laid out is, before it is drawn.
    layOutBeforeEachFirstDrawing();
}

} // namespace ui
