#include "ui/FontsAhead.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace ui {

void findFontsAhead()
{
    // The font database is filled once, by whichever thread asks first, behind its own lock.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

} // namespace ui
