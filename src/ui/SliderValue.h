#pragma once

// The current value of a slider, as every slider of the program shows it: at the slider's right
// end, in the row of the slider. Under the slider, centred, it would read as the middle mark of
// its scale.

class QLabel;
class QString;

namespace ui {

// Makes `value` the value line at a slider's right end: aligned right and wide enough for
// `widest`, the longest value it shows, so that the slider does not move as the value changes.
void showAsSliderValue(QLabel *value, const QString &widest);

// Whether `label` is such a value line: what a screen reader reads as its slider's value.
bool isSliderValue(const QLabel *label);

} // namespace ui
