#pragma once

// The translation of the program's texts: a catalogue "morvalinth_<language>.qm" (lrelease's form
// of a translations/*.ts file) that the user places in the program's data folder or beside the
// program is loaded at start, for the languages the system asks for. Every text constant then
// reads its translation from it, keyed by its context and its name; core::mvlanguage() reads the
// catalogue's word for its language ("deutsch" in the German one).

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace core {

// The file name a catalogue has before its language: "morvalinth" ("morvalinth_de.qm").
inline constexpr char TranslationFileBase[] = "morvalinth";

// The folders searched for a catalogue, in order: the data folder (a catalogue the user added),
// then the program's folder.
QStringList translationFolders();

// Loads the catalogue of the first of `locale`'s languages that one of `folders` holds (a folder
// before the next) and installs it for every text of the program. The translator belongs to the
// application object (deleting it uninstalls it); null when no folder holds a catalogue of those
// languages.
QTranslator *installTranslation(const QLocale &locale, const QStringList &folders);

// The folder of Qt's own catalogues, as this Qt was installed with them.
QString qtTranslationsFolder();

// Qt's own catalogue ("qtbase_<language>.qm": the standard buttons, the file dialogs, the edit
// fields' menu) of the language of the program's catalogue `program`, loaded from `folder` and
// installed beside it, so that Qt's texts speak the language of the program's. Null when there is
// no program catalogue (the program speaks English, and so does Qt) or `folder` holds none of
// that language.
QTranslator *installQtTranslation(const QTranslator *program,
                                  const QString &folder = qtTranslationsFolder());

} // namespace core
