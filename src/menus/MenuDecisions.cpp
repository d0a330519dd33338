/*
 * Decides what the menus and the About window need to know, from values passed in and without
 * touching a window: which slot, genre, folder or drive an item means, and how the running
 * emulator is described. For the About window, emulatorAboutShown() tells whether there is a page
 * at all, emulatorAboutFactsFromApp() copies the facts out of the program's state, and
 * emulatorAboutSentence() words them. Where there is nothing to act on, the functions return an
 * empty optional or an empty string, which callers take as "do nothing".
 */
#include "menus/MenuDecisions.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "core/App.h"
#include "core/VersionAbilities.h"
#include "emulator/EmulatorCheckTexts.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuTexts.h"
#include "platform/PathForms.h"
#include "platform/TextCompare.h"

using core::EmulatorVariant;

namespace menus {

namespace {

// Tests the range while the number is still signed, as -1 turned into an index would be huge. Slot
// 0 is accepted here, so callers that want a listed game must test for more than 0 themselves. The
// pointer leads into app.Games and holds only while that container is unchanged.
const GameSlot *slotOf(const AppState &app, qint64 slot)
{
    if (slot < 0 || slot >= static_cast<qint64>(app.Games.size()))
        return nullptr;
    return &app.Games[static_cast<std::size_t>(slot)];
}

// Upper and lower case count as the same: the marker "staging" is also found in "DOSBox Staging".
bool contains(const QString &text, const char *marker)
{
    return text.contains(QLatin1String(marker), Qt::CaseInsensitive);
}

// The credit text closes the sentence; one that ends in a full stop already gets no second one.
QString closed(const QString &sentence)
{
    return sentence.endsWith(QLatin1Char('.')) ? sentence : sentence + QLatin1Char('.');
}

// The leading number of a version text ("74-2" reads 74); 0 without digits.
qint64 leadingNumber(const QString &text)
{
    // Takes nine digits at most, so the number cannot overflow. Blanks before it are skipped, and
    // a text such as "SVN" gives 0.
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^\\s*(\\d{1,9})")).match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// The credit text as the continuation of a sentence: "Copyright ..." reads ", copyright ...".
QString continued(const QString &copyright)
{
    // at(0) below needs at least one character.
    if (copyright.isEmpty())
        return copyright;
    return copyright.at(0).toLower() + copyright.mid(1);
}

// "<emulator> version <version>, <its credit>" as the translation words it; the sentence is
// closed with a full stop when the credit does not end in one.
QString versionSentence(const QString &emulator, const QString &version, const QString &credit)
{
    // The three texts go in with one arg() call, so a "%1" that happens to stand in a credit text
    // is not replaced in turn.
    return closed(QCoreApplication::translate("MenuDecisions", "%1 version %2, %3",
                                              "AboutEmulatorVersionText")
                      .arg(emulator, version, credit));
}

QString dosboxXSentence(const EmulatorAboutFacts &f)
{
    bool ok = false;
    const int n = f.version.left(2).toInt(&ok);
    // The first two characters decide whether the version lacks its "0.": "83.4" reads 83 and
    // becomes "DOSBox-X 0.83.4", while "2022.09" reads 20 and stays as it is. Where they are no
    // number, nothing is put in front.
    const bool zeroPrefix = ok && ((n >= 0 && n <= 19) || n == 21 || (n >= 80 && n <= 84));
    return closed((zeroPrefix ? QStringLiteral("DOSBox-X 0.") : QStringLiteral("DOSBox-X "))
                  + f.version + QStringLiteral(", ") + f.copyright);
}

} // namespace

// Item 0 gives -1, and items 2 to 16 give genres 0 to 14, so item 5 is genre 3. Item 1 and numbers
// outside the range have no genre.
std::optional<qint64> genreOfItem(int index)
{
    if (index == 0)
        return -1;
    if (index >= 2 && index <= 16)
        return index - 2;
    return std::nullopt;
}

// The remembered slots may be out of date, so each is checked against the games as they are now
// before it is offered for running.
std::optional<qint64> recentSlotToRun(const AppState &app, int index)
{
    if (index < 0 || index >= static_cast<int>(app.Remember.size()))
        return std::nullopt;
    const qint64 slot = app.Remember[std::size_t(index)];
    // Listed games count from 1: with NumberOfGames at 12, slot 12 passes and 13 does not.
    if (slot <= 0 || slot > app.NumberOfGames)
        return std::nullopt;
    // slotOf() checks again, because NumberOfGames and the size of app.Games are two separate
    // values. A deleted game still has its slot, hence the test of its mark.
    const GameSlot *game = slotOf(app, slot);
    if (!game || game->GameHasBeenDeleted || game->GameTitle.isEmpty())
        return std::nullopt;
    return slot;
}

// Each kind of list has its own source for the folder. Where the list, the game or the profile
// gives none, `stored` stays empty and so does the result. Whether the folder exists is left to
// the caller.
QString folderToReveal(const AppState &app, qint64 slot, const QString &appSupportProfile)
{
    const core::LeftBarList list = app.CurrentSelList;
    const GameSlot *game = slot > 0 ? slotOf(app, slot) : nullptr;
    QString stored;
    if (list == core::LeftBarList::UsersGames) {
        if (game)
            stored = game->Drivepathes[1].toString();
    } else if (list == core::LeftBarList::AppSupport) {
        // Both parts are needed: with an empty base, the path would start at the root of the file
        // system.
        if (!appSupportProfile.isEmpty() && !app.PathToConfigurations.isEmpty()) {
            // One separator between the Configurations folder and the profile's folder.
            QString base = app.PathToConfigurations;
            // "/a/b//" becomes "/a/b"; the size test keeps a single "/" from being cut down to
            // nothing.
            while (base.endsWith(QLatin1Char('/')) && base.size() > 1)
                base.chop(1);
            stored = base + QLatin1Char('/') + appSupportProfile;
        }
    } else if (core::isProgramsOwnList(list)) {
        // With 0 the entry uses the drive C path of slot 0, with 1 its own; another value gives no
        // folder. Index 1 of the paths is C:.
        if (game && game->MntFldrOrFileAsDriveC == 0 && slotOf(app, 0))
            stored = app.Games[0].Drivepathes[1].toString();
        else if (game && game->MntFldrOrFileAsDriveC == 1)
            stored = game->Drivepathes[1].toString();
    }
    // Returned before the conversion, so that "no folder" reaches the caller as an empty text.
    if (stored.isEmpty())
        return {};
    return platform::fullHostPath(stored);
}

EmulatorAboutFacts emulatorAboutFactsFromApp(const AppState &app)
{
    EmulatorAboutFacts f;
    f.copyright = app.CopyrString;
    f.version = app.dosboxversion[1];
    f.buildTag = app.DosbMbStr;
    f.variant = app.CurrentDOSbName;
    f.latestVersion = app.DosbVersionLatest;
    f.dbLvVersion = app.DbLvVersion;
    f.dbglVersion = app.DbglVersion[1];
    f.boxerVersion = app.BoxerVersion[1];
    // The one fact that comes from the emulator module and not from `app`.
    f.creationDate = emulator::CvsVersion;
    return f;
}

// Either `window` is true and the message is empty, or it is false and the message is shown
// instead. The order counts: a version before 0.72 gets no window whatever the variant, and DBGL,
// Boxer and Vadi are let through before the test for a path.
EmulatorAboutShown emulatorAboutShown(const AppState &app)
{
    if (core::before072(app.vv))
        return {false, QStringLiteral("DOSBox 0.") + app.dosboxversion[1]};
    const EmulatorVariant variant = app.CurrentDOSbName;
    if (isAnyOf(variant, {EmulatorVariant::DBGL, EmulatorVariant::Boxer, EmulatorVariant::Vadi}))
        return {true, {}};
    // Path and name start as those of plain DOSBox and are replaced together, so the message names
    // the emulator whose path was found empty.
    QString path = app.PathToDosbox;
    QString name = QStringLiteral("DOSBox");
    if (variant == EmulatorVariant::DbLv) {
        path = app.PathToDbLv;
        name = QStringLiteral("DOSBoxLove");
    } else if (isAnyOf(variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec})) {
        path = app.PathToDbx;
        name = QStringLiteral("DOSBox-X");
    } else if (variant == EmulatorVariant::Staging) {
        // DOSBox Staging keeps a path of its own: its page is there once that path is set.
        path = app.PathToStaging;
        name = QStringLiteral("DOSBox Staging");
    }
    if (!path.isEmpty())
        return {true, {}};
    return {false, name + QStringLiteral(" (") + emulator::NotCheckedText() + QLatin1Char(')')};
}

// Turns a version code without dots into the written form. A code that is no number, or is
// negative, comes back trimmed but otherwise unchanged; "87" becomes "0.87".
QString boxerVersionWritten(const QString &code)
{
    const QString b = code.trimmed();
    bool ok = false;
    const qint64 n = b.toLongLong(&ok);
    if (!ok || n < 0)
        return b;
    if (n <= 99)
        return QStringLiteral("0.") + b;
    // For "140", 140 / 100 prints as 1.4 and the text without its first two characters adds 0,
    // which gives "1.4.0".
    if (b.endsWith(QLatin1Char('0')))
        return QString::number(double(n) / 100.0, 'g', 15) + QLatin1Char('.')
            + b.right(b.size() - 2);
    // "132" becomes "1.3.2". The number is above 99 here, so the text has at least three
    // characters to take.
    return QStringLiteral("%1.%2.%3").arg(b.at(0)).arg(b.at(1)).arg(b.at(b.size() - 1));
}

// The tests run from weak to strong, and a later one overwrites the sentence of an earlier one:
// first the credit text, then the variants Boxer, Vadi and DOSBox-X, which win over whatever the
// credit said. The result is empty when nothing fits.
QString emulatorAboutSentence(const EmulatorAboutFacts &f)
{
    const QString &c = f.copyright;
    const QString &v = f.version;
    QString sentence;
    if (contains(c, "DOSBox Glide Wrapper"))
        sentence = versionSentence(QStringLiteral("DOSBox"), QStringLiteral("0.") + v, c);
    if (contains(c, "staging"))
        sentence = versionSentence(QStringLiteral("DOSBox Staging"), QStringLiteral("0.") + v, c);
    // Debian's DOSBox writes "copyright 2002-2019 DOSBox Team.", without "The".
    if (contains(c, "DOSBox Team")) {
        using core::BuildTag;
        // The build tag is asked before the variant, so an MB6 build is named by its tag even when
        // the variant is DBGL.
        const BuildTag tag = f.buildTag;
        if (core::isAnyOf(tag, {BuildTag::MB5, BuildTag::MB6})) {
            sentence = versionSentence(QStringLiteral("DOSBox"), core::buildTagName(tag), c);
        } else if (tag == BuildTag::DosboxX) {
            sentence = closed(QStringLiteral("DOSBox-X 0.") + v + QStringLiteral(", ") + c);
        } else if (tag == BuildTag::SVN) {
            sentence = versionSentence(QStringLiteral("DOSBox"),
                                       f.creationDate == QLatin1String("2018-08-28 23:33:05")
                                           ? QStringLiteral("0.74-2")
                                           : QStringLiteral("SVN"),
                                       c);
        } else if (tag == BuildTag::Sdl2) {
            sentence = versionSentence(QStringLiteral("DOSBox"), QStringLiteral("SVN(sdl2)"), c);
        } else if (isAnyOf(f.variant,
                           {EmulatorVariant::DOSBoxWrapper, EmulatorVariant::AppleScriptWrapper})) {
            // With 74 as the latest version, "75" is shown as SVN, while "74-2" reads 74, is not
            // greater, and is shown as 0.74-2.
            sentence
                = versionSentence(QStringLiteral("DOSBox"),
                                  leadingNumber(v) > f.latestVersion ? QStringLiteral("SVN")
                                                                     : QStringLiteral("0.") + v,
                                  c);
        } else if (f.variant == EmulatorVariant::DbLv) {
            sentence = versionSentence(QStringLiteral("DOSBoxLove"),
                                       QStringLiteral("0.") + f.dbLvVersion, continued(c));
        } else if (f.variant == EmulatorVariant::DBGL) {
            // Names both programs, for example 0.92 (DOSBox 0.74), and leaves out the credit; it
            // ends in the bracket, without a full stop.
            sentence = DBGLversionText() + QStringLiteral("0.") + f.dbglVersion
                + QStringLiteral(" (DOSBox 0.") + v + QLatin1Char(')');
        } else {
            sentence
                = versionSentence(QStringLiteral("DOSBox"), QStringLiteral("0.") + v, continued(c));
        }
    }
    // Boxer is known by the variant chosen, not by a name in its credit text.
    if (f.variant == EmulatorVariant::Boxer)
        sentence = BoxerVersionText() + boxerVersionWritten(f.boxerVersion);
    if (f.variant == EmulatorVariant::Vadi)
        sentence = QStringLiteral("DOSBox SVN-Vadi, ") + AboutVadiNoticeText();
    else if (isAnyOf(f.variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}))
        sentence = dosboxXSentence(f);
    return sentence;
}

// 0 stands for "not set" and is replaced in place: 0, 14, 0, 9 becomes 12, 14, 12, 9. A second
// call changes nothing more.
void fillUnsetTextSizes(std::array<qint64, 4> &sizes)
{
    for (qint64 &size : sizes) {
        if (size == 0)
            size = 12;
    }
}

// As with the sentence, the variant wins over the credit text. Without a match the name is empty.
QString emulatorIconName(const QString &copyright, EmulatorVariant variant)
{
    QString icon;
    if (contains(copyright, "DOSBox Glide Wrapper") || contains(copyright, "DOSBox Team"))
        icon = QStringLiteral("dosbox");
    if (variant == EmulatorVariant::Boxer)
        icon = QStringLiteral("boxer");
    if (variant == EmulatorVariant::Vadi)
        icon = QStringLiteral("dosbox");
    else if (isAnyOf(variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}))
        icon = QStringLiteral("dosbox-x");
    else if (variant == EmulatorVariant::Staging)
        icon = QStringLiteral("staging");
    return icon;
}

// The edited drive counts only on the hard disk and CD-ROM pages: 2 gives 2 there, but on the
// display page the result is 1, which is C:. The floppy page gives 0 whatever drive is being
// edited.
int sizeSheetDrive(const QString &page, qint64 editedDrive)
{
    using mainwindow::ShellPage;
    const auto on = [&page](ShellPage shell) {
        return platform::sameText(page, mainwindow::shellPageIdentifier(shell));
    };
    if (on(ShellPage::Floppy))
        return 0;
    // A drive out of the game's six would index past its fields: C: stands in.
    if ((on(ShellPage::HardDisk) || on(ShellPage::CdRom)) && editedDrive >= 0
        && editedDrive < static_cast<qint64>(GameSlot::kDrives))
        return int(editedDrive);
    return 1;
}

} // namespace menus
