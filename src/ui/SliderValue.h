#pragma once

// The current value of a slider, as every slider of the program shows it: at the slider's right
// end, in the row of the slider. Under the slider, centred, it would read as the middle mark of
// its scale.
//
// A screen reader reads a slider as the window shows it (ui/AccessibleNames.h): the value beside
// it is its value text, and the numbers of its scale are those of the texts its positions show,
// not its positions.

#include <functional>
#include <optional>

class QAbstractSlider;
class QLabel;
class QString;

namespace ui {

// Makes `value` the value line at a slider's right end: aligned right and wide enough for
// `widest`, the longest value it shows, so that the slider does not move as the value changes.
void showAsSliderValue(QLabel *value, const QString &widest);

// Whether `label` is such a value line: what a screen reader reads as its slider's value.
bool isSliderValue(const QLabel *label);

// What `slider` shows or sets at each of its positions ("IRQ 7" at the third, "16 MB", "12 pt"),
// for a slider whose positions are not the numbers it stands for: a reader's value is that
// text's number, and a value a reader sets moves the slider to the position that shows it.
using SliderValueText = std::function<QString(int position)>;
void readSliderPositionsAs(QAbstractSlider *slider, SliderValueText text);
// The text given for `position`; empty for a slider given none.
QString sliderPositionText(const QAbstractSlider *slider, int position);

// The number a value text shows ("3,000" is 3000, "16 MB" is 16): in the writing of the locale
// the program's numbers are shown in (ui::shownNumber: "3’000" on a Swiss desktop, "1,20,000" on
// an Indian one, Arabic-Indic digits on an Egyptian one), else in English or German writing.
std::optional<double> numberShownIn(const QString &text);

} // namespace ui
