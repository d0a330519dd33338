#include "core/ProgramMessages.h"

#include <QCoreApplication>

namespace ProgramMessages {

namespace {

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

QString okCaption()
{
    return QCoreApplication::translate("SmallMsgWndw", "OK");
}

} // namespace

QString replacePlaceholder(const QString &text, QStringView placeholder, const QString &value)
{
    const qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive);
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

QString errorMessage(Failure failure, const QString &subprogram)
{
    const QString text = failure == Failure::NullObject
        ? MorvalinthTexts::Fehlermeldungtext()
        : MorvalinthTexts::BoundsFehlermeldungText();
    return joined({text, subprogramLine(subprogram)});
}

QString entryRemoveBoundsMessage()
{
    return joined({MorvalinthTexts::AttemtToDelText(),
                   subprogramLine(QStringLiteral("app.EntryRemoveNew")),
                   MorvalinthTexts::BoundsFehlermeldungText()});
}

QString gameLookForFilesNullMessage()
{
    return joined({MorvalinthTexts::Fehlermeldungtext(),
                   subprogramLine(QStringLiteral("MountModul.GameLookForFilesMethod")),
                   MorvalinthTexts::NoPCappFoundText()});
}

QString newerGameslistMessage()
{
    return withHeading(
        MorvalinthTexts::NewerGameslistTitle(),
        joined({MorvalinthTexts::NewerGameslist1Text(), MorvalinthTexts::NewerGameslist2Text()}));
}

bool noEmulatorMessageDue(bool programStarting, bool sheetOpen, const QString &currentDosbName,
                          bool alreadyShown)
{
    return !programStarting && !sheetOpen && currentDosbName.isEmpty() && !alreadyShown;
}

QString noEmulatorMessage()
{
    return withHeading(withHeading(MorvalinthTexts::PleaseInstallDOSboxTitle(),
                                   MorvalinthTexts::PleaseInstallDOSboxText1()),
                       MorvalinthTexts::PleaseInstallDOSBoxText2());
}

std::optional<SmallSheetContent> smallSheetFor(const QString &token)
{
    if (token.isEmpty())
        return std::nullopt;

    SmallSheetContent sheet;
    sheet.cancelCaption = Languages::CancelText();
    if (isToken(token, MorvalinthTexts::DosbisCurrentlyRunningTitleText())) {
        sheet.heading = MorvalinthTexts::DosbisCurrentlyRunningTitleText();
        sheet.text = MorvalinthTexts::DosbisCurrentlyRunningDescrText();
        sheet.showCancel = true;
        sheet.confirmCaption = Languages::FileQuitText();
        sheet.reportsAnswer = true;
    } else if (isToken(token, Languages::FileResetWndwSizeText())) {
        sheet.heading = Languages::ResetWndwSizeTitleText();
        sheet.text = Languages::ResetWndwSizeDescrText();
        sheet.showCancel = true;
        sheet.confirmCaption = okCaption();
        sheet.reportsAnswer = true;
    } else if (isToken(token, MorvalinthTexts::VadiConfFldrDescrText())) {
        sheet.heading = MorvalinthTexts::VadiConfFldrTitleText();
        sheet.text = MorvalinthTexts::VadiConfFldrDescrText();
        sheet.confirmCaption = okCaption();
    } else if (isToken(token, MorvalinthTexts::DbCantExecuteTitleText())) {
        sheet.heading = MorvalinthTexts::DbCantExecuteTitleText();
        sheet.text = MorvalinthTexts::DbCantExecuteDescrText();
        sheet.confirmCaption = okCaption();
    } else {
        return std::nullopt;
    }
    return sheet;
}

bool boxerCantExecute(const QString &boxerVersion)
{
    // Read like a number typed by hand: the leading digits count, whatever follows them is ignored,
    // and no digits at all read as 0. A run too long for an integer is certainly above the limit.
    const QStringView text = QStringView(boxerVersion).trimmed();
    const auto isDigit = [&](qsizetype i) { return text.at(i) >= u'0' && text.at(i) <= u'9'; };
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u'0')
        ++start;
    qsizetype end = start;
    while (end < text.size() && isDigit(end))
        ++end;
    if (end - start > 9)
        return true;
    return text.mid(start, end - start).toLongLong() > 199;
}

QString dbCantExecuteMessage()
{
    return withHeading(MorvalinthTexts::DbCantExecuteTitleText(),
                       MorvalinthTexts::DbCantExecuteDescrText());
}

QString gameInfoMenuText(const QString &gameTitle)
{
    if (gameTitle.isEmpty())
        return MorvalinthTexts::TabPnlGameinfoText();
    return MorvalinthTexts::TabPnlGameInfo2Text() + gameTitle
        + MorvalinthTexts::TabPnlGameInfo3Text();
}

QString dbinfMenuText(const QString &gameTitle, bool listHasRows)
{
    if (!listHasRows)
        return MorvalinthTexts::DbinfMenuText();
    return MorvalinthTexts::DbinfMenuText() + QLatin1String(" (") + gameTitle + u')';
}

QString openDbInFinderText(const QString &currentDosbName)
{
    return replacePlaceholder(MorvalinthTexts::OpenDbInFinderText(), u"#CurrentDosbName",
                              currentDosbName.isEmpty() ? QStringLiteral("DOSBox")
                                                        : currentDosbName);
}

QString delEntryText(const QString &gameTitle)
{
    return replacePlaceholder(MorvalinthTexts::DelEntryText(), u"#GameTitle", gameTitle);
}

QString removeRequestTitle(const QString &gameTitle)
{
    return replacePlaceholder(MorvalinthTexts::RemoveRequestTitle(), u"#GameTitle", gameTitle);
}

QString removeRequestText(const QString &gameTitle)
{
    return replacePlaceholder(MorvalinthTexts::RemoveRequestText(), u"#GameTitle", gameTitle);
}

QString folderNotFoundMessage(const QString &folderName)
{
    return replacePlaceholder(MorvalinthTexts::FolderNotFoundText(), u"#FldrName", folderName);
}

QString folderCouldNotBeOpenedMessage(const QString &folderName)
{
    return replacePlaceholder(MorvalinthTexts::FolderCouldNtBeOpenedText(), u"#FldrName",
                              folderName);
}

QString vadiConfFolderNotFoundMessage(const QString &ownerName)
{
    return folderNotFoundMessage(ownerName + QLatin1String("/.dosbox"));
}

bool isDosExecutableName(const QString &fileName)
{
    return endsWithAny(fileName, {u".bat", u".com", u".exe"});
}

QString notExeFileMessage()
{
    return withHeading(MorvalinthTexts::NoExeFileTitle(), MorvalinthTexts::NotaExeFileText());
}

QString unsupportedItemMessage(const QString &itemName)
{
    if (endsWithAny(itemName, {u".pages", u".numbers", u".key"}))
        return MorvalinthTexts::CantHandleiWorkFilesText();
    if (endsWithAny(itemName, {u".app"}))
        return MorvalinthTexts::CantHandleAppFilesText();
    return {};
}

QString gamesListCopyName(GamesListFormat format, MorvalinthTexts::TextLanguage language)
{
    const bool german = language == MorvalinthTexts::TextLanguage::German;
    if (format == GamesListFormat::Current) {
        return german ? QStringLiteral("Kopie von User's Games8.MvGamesX64")
                      : QStringLiteral("User's Games8 Copy.MvGamesX64");
    }
    return german ? QStringLiteral("Kopie von User's Games.mv_games_x64")
                  : QStringLiteral("User's Games Copy.mv_games_x64");
}

} // namespace ProgramMessages
