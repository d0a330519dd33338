#pragma once

// Where Tab puts the focus, the user sees it. Qt's scroll areas scroll to the control that takes
// the focus only when Tab is pressed inside them: Tab into a page from outside it (from the last
// control of the window round to the first of the page, or from the page chooser), or Shift+Tab
// back into it, left the control with the focus half below the area's edge, its focus mark cut
// off, on a small screen or at a large text size. Every scroll area now brings a control inside
// it that the keyboard gives the focus to into sight, as Qt does for Tab inside it; a click leaves
// the page where it is.

namespace ui {

// Watches the focus in every window, those made later included (once; the application owns the
// watcher).
void keepTheFocusInSight();

} // namespace ui
