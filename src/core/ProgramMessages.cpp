#include "core/ProgramMessages.h"

#include <QCoreApplication>

#include "core/ButtonTexts.h"

namespace core {

namespace {

// The size the window-size question names by itself.
constexpr int kInitialWindowWidth = 860;
constexpr int kInitialWindowHeight = 480;

QString joined(std::initializer_list<QString> lines)
{
    QString text;
    for (const QString &line : lines) {
        if (!text.isEmpty())
            text += lineBreak;
        text += line;
    }
    return text;
}

QString withHeading(const QString &heading, const QString &text)
{
    return heading + lineBreak + lineBreak + text;
}

bool endsWithAny(const QString &name, std::initializer_list<QStringView> suffixes)
{
    for (QStringView suffix : suffixes) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The information program's item while a game is selected: it runs on that game's settings.
QString dbinfGameMenuCaption()
{
    return QCoreApplication::translate("MorvalinthTexts",
                                       "Run DB-INFO.BAT with the settings of '#GameTitle'",
                                       "DbinfGameMenuText");
}

} // namespace

QString quotedName(const QString &name)
{
    return QCoreApplication::translate("MorvalinthTexts", "'%1'", "a name quoted in a sentence")
        .arg(name);
}

QString replacePlaceholder(const QString &text, QStringView placeholder, const QString &value,
                           Qt::CaseSensitivity letterCase)
{
    const qsizetype at = text.indexOf(placeholder, 0, letterCase);
    if (placeholder.isEmpty() || at < 0)
        return text;
    QString result = text;
    return result.replace(at, placeholder.size(), value);
}

bool isToken(const QString &stored, const QString &constantText)
{
    return stored.compare(constantText, Qt::CaseInsensitive) == 0;
}

// The subprogram line is meant to be passed on to the developers as it stands, so it is not
// translated.
QString subprogramLine(const QString &subprogram)
{
    return QStringLiteral("Subprogram: '") + subprogram + u'\'';
}

QString errorMessage(FailureKind failure, const QString &subprogram)
{
    const QString text = failure == FailureKind::NullObject ? core::Fehlermeldungtext()
                                                            : core::BoundsFehlermeldungText();
    return joined({text, subprogramLine(subprogram)});
}

QString newerGameslistMessage()
{
    return withHeading(core::NewerGameslistTitle(),
                       joined({core::NewerGameslist1Text(), core::NewerGameslist2Text()}));
}

SmallSheetContent resetWindowSizeSheet(int width, int height)
{
    SmallSheetContent sheet = *smallSheetFor(core::FileResetWndwSizeText());
    if (width != kInitialWindowWidth || height != kInitialWindowHeight)
        sheet.text = replacePlaceholder(
            replacePlaceholder(core::ResetWndwSizeLargerText(), u"#Width", QString::number(width)),
            u"#Height", QString::number(height));
    return sheet;
}

std::optional<SmallSheetContent> smallSheetFor(const QString &token)
{
    if (token.isEmpty())
        return std::nullopt;

    SmallSheetContent sheet;
    sheet.cancelCaption = core::CancelText();
    if (isToken(token, core::DosbisCurrentlyRunningTitleText())) {
        sheet.title = core::RunningWindowTitle();
        sheet.heading = core::DosbisCurrentlyRunningTitleText();
        sheet.text = core::DosbisCurrentlyRunningDescrText();
        sheet.showCancel = true;
        sheet.confirmCaption = core::FileQuitText();
        sheet.reportsAnswer = true;
        sheet.sign = MessageSign::Warning;
    } else if (isToken(token, core::FileResetWndwSizeText())) {
        sheet.title = core::ResetWndwSizeWindowTitle();
        sheet.heading = core::ResetWndwSizeTitleText();
        sheet.text = core::ResetWndwSizeDescrText();
        sheet.showCancel = true;
        sheet.confirmCaption = core::OkButtonText();
        sheet.reportsAnswer = true;
        sheet.sign = MessageSign::Question;
    } else if (isToken(token, core::VadiConfFldrDescrText())) {
        sheet.title = core::VadiConfFldrWindowTitle();
        sheet.heading = core::VadiConfFldrTitleText();
        sheet.text = core::VadiConfFldrDescrText();
        sheet.confirmCaption = core::OkButtonText();
    } else if (isToken(token, core::DbCantExecuteTitleText())) {
        sheet.title = core::DbCantExecuteWindowTitle();
        sheet.heading = core::DbCantExecuteTitleText();
        sheet.text = core::DbCantExecuteDescrText();
        sheet.confirmCaption = core::OkButtonText();
        sheet.sign = MessageSign::Warning;
    } else {
        return std::nullopt;
    }
    return sheet;
}

QString gameInfoMenuText(const QString &gameTitle)
{
    if (gameTitle.isEmpty())
        return core::TabPnlGameinfoText();
    return core::TabPnlGameInfo2Text() + gameTitle + core::TabPnlGameInfo3Text();
}

QString dbinfMenuText(const QString &gameTitle, bool listHasRows)
{
    if (!listHasRows)
        return core::DbinfMenuText();
    // The program runs on the game's settings, not the game itself.
    return replacePlaceholder(dbinfGameMenuCaption(), u"#GameTitle", gameTitle);
}

QString openDbInFinderText(const QString &currentDosbName)
{
    return replacePlaceholder(core::OpenDbInFinderText(), u"#CurrentDosbName",
                              currentDosbName.isEmpty() ? QStringLiteral("DOSBox")
                                                        : currentDosbName);
}

QString delEntryText(const QString &gameTitle)
{
    return replacePlaceholder(core::DelEntryText(), u"#GameTitle", gameTitle);
}

QString folderNotFoundMessage(const QString &folderName)
{
    return replacePlaceholder(core::FolderNotFoundText(), u"#FldrName", folderName);
}

QString folderCouldNotBeOpenedMessage(const QString &folderName)
{
    return replacePlaceholder(core::FolderCouldNtBeOpenedText(), u"#FldrName", folderName);
}

QString vadiConfFolderNotFoundMessage(const QString &ownerName)
{
    return folderNotFoundMessage(ownerName + QLatin1String("/.dosbox"));
}

QString unsupportedItemMessage(const QString &itemName)
{
    if (endsWithAny(itemName, {u".pages", u".numbers", u".key"}))
        return core::CantHandleiWorkFilesText();
    if (endsWithAny(itemName, {u".app"}))
        return core::CantHandleAppFilesText();
    return {};
}

QString gamesListCopyName(GamesListFormat format, core::TextLanguage language)
{
    const bool german = language == core::TextLanguage::German;
    if (format == GamesListFormat::Current) {
        return german ? QStringLiteral("Kopie von User's Games8.MvGamesX64")
                      : QStringLiteral("User's Games8 Copy.MvGamesX64");
    }
    return german ? QStringLiteral("Kopie von User's Games.mv_games_x64")
                  : QStringLiteral("User's Games Copy.mv_games_x64");
}

} // namespace core
