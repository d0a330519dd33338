#pragma once

// The program's short help page, opened by the Help menu in the user's browser.

#include <QByteArray>
#include <QString>

#include "core/SaveFile.h"

namespace menus {
// The page as UTF-8 HTML.
QByteArray helpPageHtml();
// The file of the help page, written out of the program's resources into `folder` (the data
// folder's help folder by default).
core::SaveResult writeHelpPage(const QString &folder = {});
} // namespace menus
