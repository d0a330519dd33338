#pragma once

// The line beside a button that looks again (at a folder's files, at the serial devices) saying
// when it looked and what it found. What it finds is often what the window showed already, and
// then nothing else changes: without the line a user who pressed the button could not tell that
// it ran, nor could a reader. The line names the time of the press to the second, so that each
// press says something new; a reader hears it where the keyboard stays, on the button.

#include <functional>
#include <initializer_list>

#include <QStringList>
#include <QTime>

#include "ui/MeasuredLabel.h"

class QComboBox;

namespace ui {

class LookedAgainLine : public MeasuredLabel
{
public:
    // Hidden until it is told something.
    explicit LookedAgainLine(QWidget *parent = nullptr);

    // Shows `text` with its "%1" taken by the time of now.
    void tell(const QString &text);

    // The clock the line takes its time from: a picture or a comparison of two presses made a
    // second apart would differ by it.
    void setClockForTesting(std::function<QTime()> clock) { m_clock = std::move(clock); }

private:
    std::function<QTime()> m_clock = [] { return QTime::currentTime(); };
};

// What the drop-downs `lists` show, row by row, to tell whether a look found the same: the name
// of each row's file and its text.
QStringList rowsShown(std::initializer_list<const QComboBox *> lists);

} // namespace ui
