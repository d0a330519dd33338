/*
 * Returns the Toolbox's English texts through Qt's translation lookup, one function per text and
 * no state of their own. The lookup runs at each call, so a text follows the translator installed
 * at that moment, and a string a window has already taken must be fetched again after a change of
 * language. Where no translation is found, the English source comes back. Markers such as #File or
 * %1 are left in the result for the caller to fill; #DataFolder is the exception, as its texts
 * pass through core::withDataFolder here. Long descriptions are cut into numbered functions that
 * make sense only when shown in order.
 */
#include "toolbox/ToolboxTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"
#include "core/ProgramMessages.h"

// The Toolbox ships none of the programs it names: the texts say what the folder can hold and
// where each file goes, never who made it or where to get it.
// clang-format off
namespace toolbox {
// The arguments are context, source text and disambiguation, and the last repeats the function's
// name. Qt finds a translation by all three together, so rewording the English, even by a comma,
// or renaming the third argument parts the text from the translation made for it. The literals
// also have to stay inside the call, because Qt's lupdate collects them from the source and cannot
// follow a variable.
QString ToolbDescr1Text() { return QCoreApplication::translate("ToolboxModul", "The Toolbox folder can hold these DOS programs and games:", "ToolbDescr1Text"); }
QString ToolbDescr2Text() { return QCoreApplication::translate("ToolboxModul", "This is Morvalinth's own DOS batch program that lists the DOSBox settings in effect. Its list helps when you ask others for help with a game.", "ToolbDescr2Text"); }
QString ToolbDescr3Text() { return QCoreApplication::translate("ToolboxModul", "GAMES", "ToolbDescr3Text"); }
QString ToolbDescr4Text() { return QCoreApplication::translate("ToolboxModul", "The Toolbox has entries for some freely available games, for example 'Airlift Rescue', a helicopter rescue game for DOS, and 'Mah Jongg V-G-A', a tile game.", "ToolbDescr4Text"); }
QString ToolbDescr7Text() { return QCoreApplication::translate("ToolboxModul", "SOUND BLASTER 16 DRIVERS FOR WINDOWS 3.1x", "ToolbDescr7Text"); }
// One sentence in two functions: this half ends at the comma and ToolbDescr8Text2 finishes it. A
// translation has to be split over both in the same way, and neither half can be shown alone.
QString ToolbDescr8Text1() { return QCoreApplication::translate("ToolboxModul", "When installing this driver be sure to set its IRQ to 7 instead of 5 automatically offered,", "ToolbDescr8Text1"); }
QString ToolbDescr8Text2() { return QCoreApplication::translate("ToolboxModul", "'cause DOSBox standard IRQ is set to 7!", "ToolbDescr8Text2"); }
// SB16INST is a folder name on disk, not a word, so a translation keeps it letter for letter. Its
// eight characters are the most a DOS name allows before the dot.
QString ToolbDescr9Text() { return QCoreApplication::translate("ToolboxModul", "Put the driver files into the folder SB16INST of your Toolbox folder.", "ToolbDescr9Text"); }
QString ToolbDescr10Text() { return QCoreApplication::translate("ToolboxModul", "SVGAPATCH:", "ToolbDescr10Text"); }
// A single string without a line break, so what shows it has to wrap it, unlike the descriptions
// that come as ready-cut lines.
QString ToolbDescr11Text() { return QCoreApplication::translate("ToolboxModul", "Tool to patch svga256.drv to make it VESA compliant. This may be useful if you want to run windows 3.1 or WfW 3.11, but there exists no driver for your video adapter for GUIs. SVGA256.DRV is included in WfW, but the driver itself can be downloaded from the net from various places (do a search for SVGA.EXE).", "ToolbDescr11Text"); }
// A heading, not the folder's name: the files go into S3DRVRS, as ToolbDescr13Text2 says.
// S3DRIVERS has nine characters, one more than a DOS name can hold.
QString ToolbDescr12Text() { return QCoreApplication::translate("ToolboxModul", "S3DRIVERS:", "ToolbDescr12Text"); }
QString ToolbDescr13Text1() { return QCoreApplication::translate("ToolboxModul", "With SVGAPATCH installed, you can set Windows to use these S3 drivers.", "ToolbDescr13Text1"); }
QString ToolbDescr13Text2() { return QCoreApplication::translate("ToolboxModul", "Put the driver files into the folder S3DRVRS of your Toolbox folder.", "ToolbDescr13Text2"); }
QString ToolbDescr13Text3() { return QCoreApplication::translate("ToolboxModul", "With these drivers you can run Windows at 1024x768 with 64k colours (large or small fonts).", "ToolbDescr13Text3"); }
QString ToolboxTitleText() { return QCoreApplication::translate("ToolboxModul", "DOS applications and games for the Morvalinth Toolbox:", "ToolboxTitleText"); }
QString ToolboxAboutWindowTitle() { return QCoreApplication::translate("ToolboxModul", "About the Toolbox", "ToolboxAboutWindowTitle"); }
QString Toolb4GametitleText() { return QCoreApplication::translate("ToolboxModul", "S3 Graphic drivers", "Toolb4GametitleText"); }
// Goes with the S3 drivers of Toolb4GametitleText. ToolbGame4Text1 has a 4 in its name as well but
// describes the Mah Jongg game among the included games, so the number alone does not tell which
// entry a text belongs to.
QString ToolbGame4ExeText() { return QCoreApplication::translate("ToolboxModul", "In installed Windows setup.exe, choose these files in 'Display/other' section.", "ToolbGame4ExeText"); }
QString Toolb5GametitleText() { return QCoreApplication::translate("ToolboxModul", "Sound Blaster driver", "Toolb5GametitleText"); }
QString ToolbGame6Text1() { return QCoreApplication::translate("ToolboxModul", "This tool should patch svga256.drv to make it VESA compliant.", "ToolbGame6Text1"); }
QString ToolbGame6Text2() { return QCoreApplication::translate("ToolboxModul", "Svga256.drv (which is usually located in C:/WINDOWS/SYSTEM) is a 256 color video driver included in WfW 3.11 with support for special graphics chipsets only.", "ToolbGame6Text2"); }
// The single quotes round the marker are part of the text and stay round whatever replaces it. A
// translation must keep the marker's exact spelling, or the replacement finds nothing and the
// reader sees the wrong text.
QString ToolbGame6Text3() { return QCoreApplication::translate("ToolboxModul", "More information about it in the Help menu in '#HelpSVGAPatchText'.", "ToolbGame6Text3"); }
QString ToolbAppAscitabDescrText() { return QCoreApplication::translate("ToolboxModul", "This is an DOS ASCII character listing application.", "ToolbAppAscitabDescrText"); }
#ifdef Q_OS_MACOS
// Both branches use the same disambiguation but different English, so they are two entries for the
// translators. A build holds only one of them: a change of wording has to be made in both branches
// and checked on both kinds of platform.
QString CopyFilesTitleText() { return QCoreApplication::translate("ToolboxModul", "Copy Toolbox files to Application Support.", "CopyFilesTitleText"); }
#else
QString CopyFilesTitleText() { return QCoreApplication::translate("ToolboxModul", "Copy Toolbox files to the data folder.", "CopyFilesTitleText"); }
#endif
#ifdef Q_OS_MACOS
QString CopyFilesDescr1Text() { return QCoreApplication::translate("ToolboxModul", "To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth's own Application Support folder.", "CopyFilesDescr1Text"); }
#else
// core::withDataFolder gets the translated text, not the English one, so #DataFolder must survive
// in each translation. The macOS branch names its folder in words and needs no such step.
QString CopyFilesDescr1Text() { return core::withDataFolder(QCoreApplication::translate("ToolboxModul", "To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth's own data folder, #DataFolder.", "CopyFilesDescr1Text")); }
#endif
#ifdef Q_OS_MACOS
QString CopyFilesCompleteText() { return QCoreApplication::translate("ToolboxModul", "#TheFiles has been copied into the Application Support folder of Morvalinth.", "CopyFilesCompleteText"); }
#else
// Two markers, filled at different places: #DataFolder goes through core::withDataFolder here,
// while #TheFiles is still in the result and is left to the caller. On macOS the text has
// #TheFiles only, so the caller's part is the same on both.
QString CopyFilesCompleteText() { return core::withDataFolder(QCoreApplication::translate("ToolboxModul", "#TheFiles has been copied into the data folder of Morvalinth, #DataFolder.", "CopyFilesCompleteText")); }
#endif
QString CopyFilesDescr2Text() { return QCoreApplication::translate("ToolboxModul", "User-copied files will not be overwritten with this task.", "CopyFilesDescr2Text"); }
#ifdef Q_OS_MACOS
QString CopyFilesMainWndwShortText() { return QCoreApplication::translate("ToolboxModul", "Copy Toolbox files to Application Support folder", "CopyFilesMainWndwShortText"); }
#else
QString CopyFilesMainWndwShortText() { return QCoreApplication::translate("ToolboxModul", "Copy Toolbox files to the data folder", "CopyFilesMainWndwShortText"); }
#endif

QString ToolbGame1Text() { return QCoreApplication::translate("ToolboxModul", "This is a remake of the Apple ][ game called 'Choplifter'.", "ToolbGame1Text"); }
QString ToolbGmsInvText1() { return QCoreApplication::translate("ToolboxModul", "A note on the game (its readme file says more):", "ToolbGmsInvText1"); }
// From here to ToolbGmsInvText12 the sentences run across the functions: the first takes Text2 to
// Text4, the next begins in Text5 and ends in the middle of Text8. Leaving out or reordering one
// breaks the sentences round it, and a translator has to spread the whole passage over the same
// number of lines.
QString ToolbGmsInvText2() { return QCoreApplication::translate("ToolboxModul", "Most Space Invaders clones for the PC differ a good deal", "ToolbGmsInvText2"); }
QString ToolbGmsInvText3() { return QCoreApplication::translate("ToolboxModul", "from the arcade machine; this one was written to come", "ToolbGmsInvText3"); }
QString ToolbGmsInvText4() { return QCoreApplication::translate("ToolboxModul", "closer to it, out of fondness for the original.", "ToolbGmsInvText4"); }
QString ToolbGmsInvText5() { return QCoreApplication::translate("ToolboxModul", "The arcade game of the late 1970s was, for many players,", "ToolbGmsInvText5"); }
QString ToolbGmsInvText6() { return QCoreApplication::translate("ToolboxModul", "the first meeting with a computer and the start of a lasting", "ToolbGmsInvText6"); }
QString ToolbGmsInvText7() { return QCoreApplication::translate("ToolboxModul", "interest in what a little memory, a screen and a few", "ToolbGmsInvText7"); }
QString ToolbGmsInvText8() { return QCoreApplication::translate("ToolboxModul", "controls could do. The rows of invaders march down,", "ToolbGmsInvText8"); }
QString ToolbGmsInvText9() { return QCoreApplication::translate("ToolboxModul", "speed up as they thin out, and the bunkers crumble", "ToolbGmsInvText9"); }
QString ToolbGmsInvText10() { return QCoreApplication::translate("ToolboxModul", "under fire from both sides, as they did back then.", "ToolbGmsInvText10"); }
QString ToolbGmsInvText11() { return QCoreApplication::translate("ToolboxModul", "The game is meant as a tribute to that arcade classic", "ToolbGmsInvText11"); }
QString ToolbGmsInvText12() { return QCoreApplication::translate("ToolboxModul", "and to the company that first brought it to the halls.", "ToolbGmsInvText12"); }
QString ToolbGame4Text1() { return QCoreApplication::translate("ToolboxModul", "\"Mah Jongg -V-G-A-\" is a high-tech simulation of the ancient Chinese game of Mah Jongg.", "ToolbGame4Text1"); }
// The same English as ToolbGmsMjWinText3. The disambiguation keeps them two entries, so each can
// be translated to suit its own game.
QString ToolbGame4Text2() { return QCoreApplication::translate("ToolboxModul", "Some historians trace Mah Jongg back more than 25 centuries!", "ToolbGame4Text2"); }
QString ToolbGmsPtroopText1() { return QCoreApplication::translate("ToolboxModul", "The game is like Missile Command, but with a feel of its own.", "ToolbGmsPtroopText1"); }
QString ToolbGmsPtroopText2() { return QCoreApplication::translate("ToolboxModul", "It was most popular on Apple II computers.", "ToolbGmsPtroopText2"); }
QString ToolbGmsPtroopText3() { return QCoreApplication::translate("ToolboxModul", "This PC port is CGA-based and QUITE hard.", "ToolbGmsPtroopText3"); }
QString ToolbGmsPtroopText4() { return QCoreApplication::translate("ToolboxModul", "So if you are looking for a challenge, you may have found it.", "ToolbGmsPtroopText4"); }
QString ToolbGmsTurbocarText1() { return QCoreApplication::translate("ToolboxModul", "A classic-style racing game on a public road with two", "ToolbGmsTurbocarText1"); }
QString ToolbGmsTurbocarText2() { return QCoreApplication::translate("ToolboxModul", "lanes: one with traffic going your way and one with", "ToolbGmsTurbocarText2"); }
QString ToolbGmsTurbocarText3() { return QCoreApplication::translate("ToolboxModul", "traffic coming towards you.", "ToolbGmsTurbocarText3"); }
QString ToolbGmsTurbocarText4() { return QCoreApplication::translate("ToolboxModul", "You can change lanes at any time to overtake cars or avoid oncoming traffic.", "ToolbGmsTurbocarText4"); }
QString ToolbGmsTurbocarText5() { return QCoreApplication::translate("ToolboxModul", "You may crash into other cars as often as you like, but", "ToolbGmsTurbocarText5"); }
QString ToolbGmsTurbocarText6() { return QCoreApplication::translate("ToolboxModul", "then you must speed up again from a standing start,", "ToolbGmsTurbocarText6"); }
QString ToolbGmsTurbocarText7() { return QCoreApplication::translate("ToolboxModul", "wasting valuable time. The game gives you a time limit,", "ToolbGmsTurbocarText7"); }
// Carries on from the comma that ends ToolbGmsTurbocarText7. The leading ellipsis is one character
// outside ASCII, three bytes in UTF-8, which is how Qt reads the source text; saving the file in
// another encoding would garble it and miss its translation.
QString ToolbGmsTurbocarText8() { return QCoreApplication::translate("ToolboxModul", "… but earning points increases it.", "ToolbGmsTurbocarText8"); }
QString ToolbGmsMjWinText1() { return QCoreApplication::translate("ToolboxModul", "Mah Jongg for Windows is the Windows 3.1 version of \"Mah Jongg -V-G-A-\".", "ToolbGmsMjWinText1"); }
QString ToolbGmsMjWinText2() { return QCoreApplication::translate("ToolboxModul", "This is a high-tech simulation of the ancient Chinese game of Mah Jongg.", "ToolbGmsMjWinText2"); }
QString ToolbGmsMjWinText3() { return QCoreApplication::translate("ToolboxModul", "Some historians trace Mah Jongg back more than 25 centuries!", "ToolbGmsMjWinText3"); }
QString ToolbGmsAtmsText1() { return QCoreApplication::translate("ToolboxModul", "Rebuild a molecule by moving its atoms about a small labyrinth.", "ToolbGmsAtmsText1"); }
QString ToolbGmsAtmsText2() { return QCoreApplication::translate("ToolboxModul", "The atoms move freely in 4 directions, but they stop", "ToolbGmsAtmsText2"); }
QString ToolbGmsAtmsText3() { return QCoreApplication::translate("ToolboxModul", "only when they run into a wall or another atom.", "ToolbGmsAtmsText3"); }
QString ToolbGmsAtmsText4() { return QCoreApplication::translate("ToolboxModul", "This game requires Windows 3.1 or a newer version.", "ToolbGmsAtmsText4"); }
QString ToolbGmsShalmaText1() { return QCoreApplication::translate("ToolboxModul", "SHALMA, in German, is basically 'Swedish Halma', a logic", "ToolbGmsShalmaText1"); }
QString ToolbGmsShalmaText2() { return QCoreApplication::translate("ToolboxModul", "game whose origin can no longer be placed exactly.", "ToolbGmsShalmaText2"); }
QString ToolbGmsShalmaText3() { return QCoreApplication::translate("ToolboxModul", "Some sources say the game comes from Sweden, others that a", "ToolbGmsShalmaText3"); }
QString ToolbGmsShalmaText4() { return QCoreApplication::translate("ToolboxModul", "prisoner played it in the Bastille in France.", "ToolbGmsShalmaText4"); }
QString ToolbGmsShalmaText5() { return QCoreApplication::translate("ToolboxModul", "The goal is to empty the 33 fields of the board by jumping", "ToolbGmsShalmaText5"); }
QString ToolbGmsShalmaText6() { return QCoreApplication::translate("ToolboxModul", "one cone over another until a single cone is left.", "ToolbGmsShalmaText6"); }
QString ToolbGmsShalmaText7() { return QCoreApplication::translate("ToolboxModul", "This game requires Windows 3.1 or a newer version.", "ToolbGmsShalmaText7"); }
// A single space, not an empty string: isEmpty() is false for it, so code that skips empty texts
// still takes it as a line.
QString ToolbGmsShalmaText8() { return QCoreApplication::translate("ToolboxModul", " ", "ToolbGmsShalmaText8"); }

// The context changes to "Helptexts" for these three labels. Qt looks only in the context named,
// so moving one to "ToolboxModul" would lose its translation.
QString HelpSbLcSubtext() { return QCoreApplication::translate("Helptexts", "The license of the Sound Blaster drivers for DOS and Windows 3.x, as found in your Morvalinth Toolbox folder:", "HelpSbLcSubtext"); }
QString HelpSbRmSubtext() { return QCoreApplication::translate("Helptexts", "The readme of the Sound Blaster drivers, as found in your Morvalinth Toolbox folder:", "HelpSbRmSubtext"); }
// The folder is spelled SVGAPTCH, eight characters to fit a DOS name, while the heading in
// ToolbDescr10Text has the nine of SVGAPATCH. The two are not interchangeable.
QString HelpSVGASubtext() { return QCoreApplication::translate("Helptexts", "This is the Readme you can find in the directory 'SVGAPTCH' inside the Morvalinth toolbox:", "HelpSVGASubtext"); }

// The caller fills #File and #Folder. Neither marker is the beginning of the other, so they can be
// replaced in either order.
QString DocumentMissingText() { return QCoreApplication::translate("ToolboxModul", "This document is not in your Toolbox folder. Put the file #File into the folder #Folder of your Toolbox folder to read it here.", "DocumentMissingText"); }
// The square brackets set the note apart from the words of the document it is shown with.
QString DocumentCutText() { return QCoreApplication::translate("ToolboxModul", "[The document is longer; only its beginning is shown.]", "DocumentCutText"); }
QString DocumentNotTextText() { return QCoreApplication::translate("ToolboxModul", "The file #File is not a text document.", "DocumentNotTextText"); }
// Says that the old file is still there, so it fits only a failure that left DB-INFO.BAT in place.
QString InformationProgramFailedText() { return QCoreApplication::translate("ToolboxModul", "The information program DB-INFO.BAT could not be replaced; the old one stays.", "InformationProgramFailedText"); }
// Lower case because it is a part of an entry's line and not a sentence. With so short a word, the
// disambiguation is what tells a translator where it is used.
QString EntryFoundText() { return QCoreApplication::translate("ToolboxModul", "found", "EntryFoundText"); }
QString EntryNotFoundText() { return QCoreApplication::translate("ToolboxModul", "missing", "EntryNotFoundText"); }
// %1 is for the list's name. The text promises that the file stays as it is, so showing it commits
// the program to not writing that list in this run, as refuseToolboxList7() does for the older
// format.
QString ToolboxListRefusedText() { return QCoreApplication::translate("ToolboxModul", "The list of built-in entries %1 could not be read. The built-in entries are used in this run, and the file is kept as it is.", "ToolboxListRefusedText"); }
// %1 is the list that failed and %2 the older one whose entries are used instead. A translation
// may name them in the other order, since the numbers and not the positions tie them to their
// values. QString::arg(a, b) fills both in one pass; with chained calls, a "%2" inside the first
// value would be taken for the second marker.
QString ToolboxListOlderUsedText() { return QCoreApplication::translate("ToolboxModul", "The list of built-in entries %1 could not be read. The entries of the older list %2 are used in this run, and the file is kept as it is.", "ToolboxListOlderUsedText"); }
// This and the next three texts give the reason for a refusal. They start with "It" or "Its" and
// name no file, so they make sense only after a text that does, such as ToolboxListRefusedText.
// For example, revision 8 in a format 7 list of programs, which goes up to 7, gives "(revision
// 8)".
QString ToolboxListNewerText() { return QCoreApplication::translate("ToolboxModul", "It was written by a newer version of Morvalinth (revision %1).", "ToolboxListNewerText"); }
// The count only picks the plural form here: Qt puts the number in for %n, which this text does
// not use, so %1 and %2 come back unfilled. With a said of 9 for a list of 5, the caller fills
// them in to get "says 9 entries; this list holds 5". core::formCount stands between because the
// count is a 64-bit number read from a file, while translate() takes an int.
QString ToolboxListWrongCountText(qint64 said) { const int form = core::formCount(said); return QCoreApplication::translate("ToolboxModul", "Its second line says %1 entries; this list holds %2.", "ToolboxListWrongCountText", form); }
// %1 is the line at which reading stopped and %2 the detail in the brackets, so both have to be
// known when this reason is chosen.
QString ToolboxListDamagedText() { return QCoreApplication::translate("ToolboxModul", "It could not be read to its end: line %1 (%2).", "ToolboxListDamagedText"); }
QString ToolboxListUnreadableText() { return QCoreApplication::translate("ToolboxModul", "It is not a file that can be read.", "ToolboxListUnreadableText"); }
QString ToolboxListNotSavedText() { return QCoreApplication::translate("ToolboxModul", "The list of built-in entries could not be saved.", "ToolboxListNotSavedText"); }
// The folder's name is written out here and is no marker, so renaming the folder means changing
// this text and its translations too.
QString InternalGamesFolderFailedText() { return QCoreApplication::translate("ToolboxModul", "The folder \"Internal Games\" could not be created.", "InternalGamesFolderFailedText"); }
} // namespace toolbox
// clang-format on
