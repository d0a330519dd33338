#pragma once

// The program's short help page, opened by the Help menu in the user's browser.

#include <QByteArray>

namespace menus {
// The page as UTF-8 HTML.
QByteArray helpPageHtml();
} // namespace menus
