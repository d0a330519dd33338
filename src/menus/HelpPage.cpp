#include "menus/HelpPage.h"

#include <QDir>
#include <QStandardPaths>

#include "core/App.h"

namespace menus {

QByteArray helpPageHtml()
{
    // Kept in the program so that the page needs no installed files and always matches the build.
    return QByteArrayLiteral(R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Morvalinth Help</title></head>
<body>
<h1>Morvalinth Help</h1>
<p>Morvalinth keeps a library of DOS games and starts each of them in DOSBox with the settings you
chose for it.</p>
<h2>The games lists</h2>
<p>The left side shows the games included with the program, your own games, the Toolbox programs,
the files of the program's data folder and the area where you drop programs, folders and disk
images. The View menu switches between them; the Genre menu shows the games of one genre.</p>
<h2>Running a game</h2>
<p>Double-click a game, or choose File &gt; Run this game now. The File menu's recent games list
starts the games you ran last. DOSBox &gt; Run plain DOSBox… starts the emulator without a game.</p>
<h2>Settings of a game</h2>
<p>The toolbar above the right side shows the settings of the selected game: drives, display, CPU,
keyboard, input devices, sound, mixer, MIDI, memory and network. Each change is kept for that game.
Edit &gt; Set values to default puts the settings of the page shown back to their defaults.</p>
<h2>Drives</h2>
<p>A game's folder is mounted as drive C:. Floppy and CD-ROM drives take folders or disk images.
DOSBox &gt; Test mount commands starts DOSBox with the game's drives only, so you can check them.</p>
<h2>Preferences</h2>
<p>Edit &gt; Preferences chooses the emulator and the program's own settings.</p>
</body></html>
)");
}

core::SaveResult writeHelpPage(const QString &folder)
{
    QString target = folder;
    if (target.isEmpty()) {
        const QString base = !App.PathToAppSupport.isEmpty()
            ? App.PathToAppSupport
            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        target = QDir(base).filePath(QStringLiteral("Help"));
    }
    return core::SaveFile::save(QDir(target).filePath(QStringLiteral("index.html")), helpPageHtml(),
                                true);
}

} // namespace menus
