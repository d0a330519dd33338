#pragma once

// Memory that a big games list fills at once: asked for in the system's large pages where it
// has them, so that filling it takes a few hundred page faults instead of tens of thousands.

#include <cstddef>

namespace platform {

// Advises the system that [begin, begin + size) is best held in large pages. Only whole large
// pages inside the range are affected; a range smaller than one, or a system without them, is
// left as it is.
void preferLargePages(void *begin, std::size_t size);

} // namespace platform
