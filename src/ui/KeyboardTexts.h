#pragma once

// The names a screen reader gives the controls that show only a picture or a sign, and the
// keyboard's own words.

#include <QString>

namespace ui {

QString StepUpText();
QString StepDownText();
QString GameListsText();
QString GenresText();
QString GamesText();
QString SmallerTextText();
QString LargerTextText();

} // namespace ui
