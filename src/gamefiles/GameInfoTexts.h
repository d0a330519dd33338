#pragma once

// The texts of a game's descriptive data: the genre names, the captions of the game info page and
// the games list, and the tooltips of the list filters. The game info dialog uses them too.

#include "settings/keyboard/KeyboardTexts.h"
#include <QString>

namespace gamefiles {

inline constexpr int kGenreCount = 15;

QString GameGenre0Text();
QString GameGenre1Text();
QString GameGenre2Text();
QString GameGenre3Text();
QString GameGenre4Text();
QString GameGenre5Text();
QString GameGenre6Text();
QString GameGenre7Text();
QString GameGenre8Text();
QString GameGenre9Text();
QString GameGenre10Text();
QString GameGenre11Text();
QString GameGenre12Text();
QString GameGenre13Text();
QString GameGenre14Text();
QString GameGenreAllText();
QString GameGenreToBeLstdText();
QString GameGenreShortText();
QString GameIconText();
QString GameTitleText();
QString GamePublisherText();
QString GameDeveloperText();
QString GameYearText();
QString GameFavText();
QString EditDescrText();
QString GameinfoTitleText();
QString GameTitleNullText();
QString ListMenuFavsOnlyText();
QString ListMenuNotFavsOnlyText();
QString ListmenuIcosOnlyText();
QString ListMenuNotIcosOnlyText();

// The note of the program popup on the drive C page for a folder without programs.
QString GameExeFileMissingText();
QString GameExeFileNotFoundText();
QString GameExeFileText();
QString ReadmefilesText();
QString ReadmeBtnText();
using settings::OpenFldrinFinderText;

// The name of genre `genre`; empty for a number outside 0 to 14.
QString genreName(qint64 genre);

// The texts of the Application Support view.
QString AppSprtTitleText();
QString AppSprtListDeactivatedText();
QString AppSprtDeleteMarkedFldrText();
// Why the marked folder cannot be deleted: it holds files.
QString AppSprtFolderNotEmptyText();
QString AppSprtDeleteMarkedFileText();
QString OpenMarkedFldrinFinderText();
QString ProfileDeactivatedText();
QString AppSprtDescrText1();
QString AppSprtDescrText2();
QString AppSprtDescrText3();

// The texts of the game info, start parameters, captures folder and icon dialogs.
QString GameInfoGenreText();
QString GameInfoDescrText();
QString GameInfoEnterTitleText();
QString IcoWndwTitleText();
QString IcoWindowTitle();
QString IcoWndwIconText();
QString IcoWndwFNameText();
QString GameParamSubText1();
QString GameParamSubText4();
QString SelectDosExeFileText();
QString AddFileidDizShortText();
QString CaptFldrText();
QString CapturesSubtext();
QString CapturesWindowTitle();
// A chosen captures folder that DOSBox could not be given.
QString CapturesRefusedText();

} // namespace gamefiles
