#include "ui/FontsAhead.h"

#include <QFontDatabase>

namespace ui {

FontsLookedUpAhead::FontsLookedUpAhead()
    // The font database is filled once, by whichever thread asks first, behind its own lock.
    : m_lookup([] { QFontDatabase::families(); })
{
}

} // namespace ui
