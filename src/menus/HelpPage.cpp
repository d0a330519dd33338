#include "menus/HelpPage.h"

#include <initializer_list>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "menus/MenuTexts.h"
#include "mounting/DriveTexts.h"

namespace menus {

namespace {

QString helpText(const char *text)
{
    return QCoreApplication::translate("HelpPage", text);
}

// A menu or a menu item as the menu bar shows it, without its access key.
QString shown(const QString &caption)
{
    return QString(caption).remove(QLatin1Char('&')).toHtmlEscaped();
}

// The way to a menu item, as "File > Run this game now" reads in the program's own language.
QString menuPath(std::initializer_list<QString> captions)
{
    QStringList steps;
    for (const QString &caption : captions)
        steps << QStringLiteral("<b>") + shown(caption) + QStringLiteral("</b>");
    return steps.join(QStringLiteral(" &gt; "));
}

QString heading(const char *text)
{
    return QStringLiteral("<h2>") + helpText(text).toHtmlEscaped() + QStringLiteral("</h2>\n");
}

// A paragraph whose %1, %2, ... are menus and menu items, put in after the text is escaped.
QString paragraph(const char *text, std::initializer_list<QString> menus = {})
{
    QString html = helpText(text).toHtmlEscaped();
    for (const QString &menu : menus)
        html = html.arg(menu);
    return QStringLiteral("<p>") + html + QStringLiteral("</p>\n");
}

} // namespace

QByteArray helpPageHtml()
{
    // Kept in the program so that the page needs no installed files and always matches the build
    // and the language its menus are in.
    const QString title
        = helpText(QT_TRANSLATE_NOOP("HelpPage", "Morvalinth Help")).toHtmlEscaped();
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"")
        + QCoreApplication::translate("HelpPage", "en", "the language code of the help page")
        + QStringLiteral("\"><head><meta charset=\"utf-8\"><title>") + title
        + QStringLiteral("</title></head>\n<body>\n<h1>") + title + QStringLiteral("</h1>\n");
    html += paragraph(QT_TRANSLATE_NOOP("HelpPage",
                                        "Morvalinth keeps a library of DOS games and starts each "
                                        "of them in DOSBox with the settings you chose for it."));
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "The games lists"));
    html += paragraph(
        QT_TRANSLATE_NOOP("HelpPage",
                          "The left side shows the games included with the program, your own "
                          "games, the Toolbox programs, the files of the program's data folder "
                          "and the area where you drop programs, folders and disk images. The "
                          "%1 menu switches between them; the Genre menu shows the games of one "
                          "genre."),
        {menuPath({ViewText()})});
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "Running a game"));
    html += paragraph(
        QT_TRANSLATE_NOOP("HelpPage",
                          "Double-click a game, or choose %1 (the item reads %2 while no game "
                          "is selected). The list of recently run games in the %3 menu starts "
                          "the games you ran last. %4 starts the emulator without a game."),
        // The item is named by the selected game; the help names it by a stand-in for the name.
        {menuPath({core::FileMenuText(),
                   core::replacePlaceholder(
                       core::RunTheGameNameText(), u"#GameTitle",
                       helpText(QT_TRANSLATE_NOOP("HelpPage", "name of the game")))}),
         menuPath({core::FileMenuText(), core::RunTheGameDefaultText()}),
         menuPath({core::FileMenuText()}),
         menuPath({core::DOSbMenuitemText(), core::RunDosboxText()})});
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "Settings of a game"));
    html += paragraph(
        QT_TRANSLATE_NOOP("HelpPage",
                          "The toolbar above the right side shows the settings of the selected "
                          "game: drives, display, CPU, keyboard, input devices, sound, mixer, "
                          "MIDI, memory and network. Each change is kept for that game. %1 puts "
                          "the settings of the page shown back to their defaults."),
        // As the menu shows it: the item asks before it resets.
        {menuPath({core::EditMenuText(), core::SetValuesToDefaultText() + QChar(0x2026)})});
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "Drives"));
    html += paragraph(
        QT_TRANSLATE_NOOP("HelpPage",
                          "A game's folder is mounted as drive C:. Floppy and CD-ROM drives take "
                          "folders or disk images. %1 starts DOSBox with the game's drives only, "
                          "so you can check them."),
        {menuPath({core::DOSbMenuitemText(), mounting::TestMntMenuText()})});
    html += heading(QT_TRANSLATE_NOOP("HelpPage", "Preferences"));
    html += paragraph(
        QT_TRANSLATE_NOOP("HelpPage", "%1 chooses the emulator and the program's own settings."),
        {menuPath({core::EditMenuText(), core::EditPreferencesText()})});
    html += QStringLiteral("</body></html>\n");
    return html.toUtf8();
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
