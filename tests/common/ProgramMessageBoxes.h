#pragma once

// The program's own message boxes, questions and warnings, as main() installs them, in place of
// the test's sink for as long as this lives: for the tests of what a window manager or the
// screen sees of them.

#include "core/Messages.h"
#include "ui/MessageDialog.h"

namespace mvtest {

class ProgramMessageBoxes
{
public:
    ProgramMessageBoxes()
        : m_before(core::installMessageSink(&m_boxes))
    {
    }
    ~ProgramMessageBoxes() { core::installMessageSink(m_before); }
    ProgramMessageBoxes(const ProgramMessageBoxes &) = delete;
    ProgramMessageBoxes &operator=(const ProgramMessageBoxes &) = delete;

private:
    ui::MessageDialog m_boxes;
    core::MessageSink *m_before;
};

} // namespace mvtest
