#include "ui/KeyboardTexts.h"

#include <QCoreApplication>

// clang-format off
namespace ui {
QString StepUpText() { return QCoreApplication::translate("Keyboard", "One step up", "StepUpText"); }
QString StepDownText() { return QCoreApplication::translate("Keyboard", "One step down", "StepDownText"); }
QString GameListsText() { return QCoreApplication::translate("Keyboard", "Game lists", "GameListsText"); }
QString GenresText() { return QCoreApplication::translate("Keyboard", "Genres", "GenresText"); }
QString GamesText() { return QCoreApplication::translate("Keyboard", "Games", "GamesText"); }
QString SmallerTextText() { return QCoreApplication::translate("Keyboard", "Smaller text", "SmallerTextText"); }
QString LargerTextText() { return QCoreApplication::translate("Keyboard", "Larger text", "LargerTextText"); }
} // namespace ui
// clang-format on
