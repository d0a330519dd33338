#include "emulator/ConfigSections.h"

namespace emulator::conf {

// The body of [autoexec]: the run's mounts, mixer and sound-driver commands, keyboard layout, the
// drive change, the game's own lines and the start of the game. Its header is already written; this
// section is the last one, so nothing may follow what is written here.
void writeAutoexecBody(Context &c)
{
    Q_UNUSED(c);
}

} // namespace emulator::conf
