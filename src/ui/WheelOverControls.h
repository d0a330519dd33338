#pragma once

// Where the wheel goes over a control that takes it as a value (a slider, a drop-down, a number
// field, a row of tabs). Qt hands it to the control under the pointer whether or not the control
// has the keyboard: a user who scrolls a page with the wheel and whose pointer comes to rest over
// a drop-down would change the game's sound card, and the page would stop scrolling. Inside an
// area that can scroll in the wheel's direction, a control that does not have the keyboard lets
// the wheel pass to the area, as a mouse wheel or a touchpad's two fingers (the whole stroke, from
// its first touch to its last) scroll it. A control that has the keyboard (clicked, or reached by
// Tab) takes the wheel as before, and so does every control in a window that does not scroll. No
// control's focus policy changes: the wheel over such a control no longer gives it the focus
// either, as the area takes the wheel before the control is reached.

namespace ui {

// Watches the wheel in every window, those made later included (once; the application owns the
// watcher).
void letTheWheelScrollPastControls();

} // namespace ui
