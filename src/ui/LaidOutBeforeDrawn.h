#pragma once

// A window laid out as it shows resizes its parts, and some of them then ask for other sizes: a
// list or a label whose rows wrap at its new width, columns shared out once the view has its
// width. Those are laid out in an event of their own, which came just after the window's first
// drawing: the first picture showed the sizes before, and the window jumped as it opened. Until a
// window is drawn after it shows, each of its drawings and exposures is preceded by the layouts
// that wait.

namespace ui {

// Watches every window, those made later included, each time it shows (once; the application
// owns the watcher).
void layOutBeforeEachFirstDrawing();

} // namespace ui
