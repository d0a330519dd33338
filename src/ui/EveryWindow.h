#pragma once

// What every window of the program shares, for each window as it shows: the program sets it up
// once, before its first window, and so does each test that sets the program up as it runs.

namespace ui {

// Names every control by the caption it is read by, shows the focus wherever it stands, brings
// a control Tab reaches inside a page that scrolls into sight, and lets the wheel scroll a page
// on past the controls it meets, and lays each window out before its first drawing (once each;
// later calls change nothing).
void installWhatEveryWindowShares();

} // namespace ui
