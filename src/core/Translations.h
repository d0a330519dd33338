#pragma once

// The translation of the program's texts: a catalogue "morvalinth_<language>.qm" (lrelease's form
// of a translations/*.ts file) is loaded at start for the languages the system asks for (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them, LANGUAGE not under the C locale's
// messages: systemTextsLocale), from the program's data folder (a
// catalogue the user placed there), beside the program or from the installed share folder; a
// language without a catalogue keeps the English texts. Every text constant then reads its
// translation from it, keyed by its context and its name; core::mvlanguage() reads the
// catalogue's word for its language ("deutsch" in the German one).

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace core {

// The file name a catalogue has before its language: "morvalinth" ("morvalinth_de.qm").
inline constexpr char TranslationFileBase[] = "morvalinth";

// The folders searched for a catalogue, in order: the data folder (a catalogue the user added),
// then the program's folder (the build tree), then share/morvalinth/translations beside the
// program's bin folder (an installed program).
QStringList translationFolders();

// The locale whose languages the program's texts are chosen by: the system's, whose languages
// begin with the list in LANGUAGE, except where the language of messages is the C locale's ("C"
// or "POSIX" the first of LC_ALL, LC_MESSAGES and LANG that is set, or none set): that asks for
// the program's own English texts, and LANGUAGE is not read then, as the C library's catalogues
// do not read it (`LC_ALL=C program` speaks English).
QLocale systemTextsLocale();

// Loads the catalogue of the first of `locale`'s languages that one of `folders` holds (a folder
// before the next) and installs it for every text of the program. The translator belongs to the
// application object (deleting it uninstalls it); null when no folder holds a catalogue of those
// languages.
QTranslator *installTranslation(const QLocale &locale, const QStringList &folders);

// The folder of Qt's own catalogues, as this Qt was installed with them.
QString qtTranslationsFolder();

// Qt's own catalogue ("qtbase_<language>.qm": the standard buttons, the file dialogs, the edit
// fields' menu), loaded from `folder` and installed beside the program's: of the language of the
// program's catalogue `program`, so that Qt's texts speak the language of the program's; without
// a program catalogue of the system's languages, of the first of `system`'s languages Qt has one
// of (a German system still gets Qt's German buttons). Null when `folder` holds none of that
// language (English needs none).
QTranslator *installQtTranslation(const QTranslator *program, const QLocale &system,
                                  const QString &folder = qtTranslationsFolder());

// The locale whose forms the program shows its numbers in: the system's where the program's
// catalogue `program` speaks its language or there is none, else that of the catalogue's
// language, so that a number reads as the texts around it do ("1.000" among German texts).
QLocale textsLocale(const QTranslator *program, const QLocale &system);

} // namespace core
