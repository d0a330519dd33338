/*
 * Turns the stored words for card, PC speaker and OPL into tiles, segments and ticked boxes, and
 * clicks on those back into words, without touching a widget. What an emulator offers is mostly
 * found by testing such words against the lists core returns for its facts. The tab shown steers
 * the button captions, the rate and card a button opens, and the reset. Most functions only return
 * a decision; resetSoundTab writes into the game it is handed, and setUltradirAll walks App.Games
 * and may set App.MountToolboxasdrive.
 */
#include "settings/sound/SoundChoices.h"

#include <QFileInfo>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "mounting/MountPaths.h"
#include "mounting/ToolboxDrive.h"
#include "platform/TextCompare.h"
#include "settings/sound/SoundTexts.h"

using core::EmulatorVariant;

namespace settings {

using platform::sameText;
using platform::sameTextAny;

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

} // namespace

// Both models of a pair give one tile, so "sb1" and "sbpro1" both come back as Sb1 and
// isProVariant has to tell them apart. "none" is a tile of its own; an empty result means an
// unknown word, and callers must test for it before they use the tile.
std::optional<CardTile> tileOfCard(const QString &card)
{
    if (sameTextAny(card, {"sb16", "sb16vibra"}))
        return CardTile::Sb16;
    if (sameTextAny(card, {"sb1", "sbpro1"}))
        return CardTile::Sb1;
    if (sameTextAny(card, {"sb2", "sbpro2"}))
        return CardTile::Sb2;
    if (sameText(card, QStringLiteral("gb")))
        return CardTile::GameBlaster;
    if (sameText(card, QStringLiteral("none")))
        return CardTile::None;
    return std::nullopt;
}

// The way back from tileOfCard: Sb2 with `pro` gives "sbpro2", without it "sb2". GameBlaster and
// None have one word each, so `pro` changes nothing for them.
QString cardOfTile(CardTile tile, bool pro)
{
    switch (tile) {
    case CardTile::Sb16:
        return pro ? QStringLiteral("sb16vibra") : QStringLiteral("sb16");
    case CardTile::Sb1:
        return pro ? QStringLiteral("sbpro1") : QStringLiteral("sb1");
    case CardTile::Sb2:
        return pro ? QStringLiteral("sbpro2") : QStringLiteral("sb2");
    case CardTile::GameBlaster:
        return QStringLiteral("gb");
    case CardTile::None:
        break;
    }
    return QStringLiteral("none");
}

bool isProVariant(const QString &card)
{
    return sameTextAny(card, {"sb16vibra", "sbpro1", "sbpro2"});
}

bool tileOffered(CardTile tile, const EmulatorFacts &facts)
{
    // Only the plain model is looked up, so a tile stays offered where the emulator lacks its
    // second variant; proBoxOffered settles the Vibra separately.
    return core::acceptsValue(core::sbTypes(facts), cardOfTile(tile, false));
}

bool tileOffered(CardTile tile, const EmulatorFacts &facts, const QString &machine)
{
    if (core::pc98OnDosboxX(machine, facts) && tile != CardTile::Sb16 && tile != CardTile::None)
        return false;
    return tileOffered(tile, facts);
}

bool proBoxOffered(const QString &card, const EmulatorFacts &facts)
{
    const std::optional<CardTile> tile = tileOfCard(card);
    if (!tile)
        return false;
    switch (*tile) {
    case CardTile::Sb1:
    case CardTile::Sb2:
        return true;
    case CardTile::Sb16:
        return core::acceptsValue(core::sbTypes(facts), QStringLiteral("sb16vibra"));
    default:
        return false;
    }
}

QString proModelName(const QString &card)
{
    // Names the second variant even when `card` is the plain model: "sb2" gives "Sound Blaster Pro
    // 2". An empty optional equals none of the tiles, so an unknown word falls through to the
    // empty name.
    const std::optional<CardTile> tile = tileOfCard(card);
    if (tile == CardTile::Sb16)
        return QStringLiteral("Sound Blaster 16 Vibra");
    if (tile == CardTile::Sb1)
        return QStringLiteral("Sound Blaster Pro 1");
    if (tile == CardTile::Sb2)
        return QStringLiteral("Sound Blaster Pro 2");
    return {};
}

bool speakerAsSegments(const EmulatorFacts &facts)
{
    return core::familyOf(facts) == core::EmulatorFamily::Staging
        && core::takesSpeakerModels(facts);
}

QStringList speakerSegmentWords()
{
    return {"discrete", "impulse", "none", "off"};
}

QStringList oplEmuSegmentWords()
{
    // Exactly five words, as for the OPL modes: offered() reads positions 0 to 4 with at(), which
    // does not tolerate a shorter list. A word's position is also the id of its segment on the
    // page, so the captions there must keep this order.
    return {"default", "compat", "fast", "mame", "nuked"};
}

QStringList oplModeSegmentWords()
{
    return {"auto", "cms", "opl2", "opl3", "none"};
}

namespace {

std::array<bool, 5> offered(const QStringList &words, const QStringList &taken)
{
    std::array<bool, 5> result {};
    for (int i = 0; i < 5; ++i)
        result[i] = core::acceptsValue(taken, words.at(i));
    return result;
}

// The sample-rate button of the GUS, Tandy and OPL tabs: the Staging builds numbered 75 to 79 are
// the only ones of theirs that read these rates.
bool deviceRateEditable(const EmulatorFacts &facts)
{
    if (facts.variant != EmulatorVariant::Staging)
        return true;
    return core::stagingReadsDeviceRates(facts.vv);
}

} // namespace

std::array<bool, 5> oplEmuSegmentsOffered(const EmulatorFacts &facts)
{
    return offered(oplEmuSegmentWords(), core::oplEmus(facts));
}

std::array<bool, 5> oplModeSegmentsOffered(const EmulatorFacts &facts)
{
    return offered(oplModeSegmentWords(), core::oplModes(facts));
}

namespace {

// First index the box, second whether it is ticked: [1][0] is "opl3" and [1][1] is "opl3gold". The
// rows stand in the same order as kOplPairSegments.
const char *const kOplPairs[2][2] = {{"opl2", "dualopl2"}, {"opl3", "opl3gold"}};

} // namespace

int oplModeBox(const QString &mode)
{
    for (int box = 0; box < 2; ++box) {
        if (sameTextAny(mode, {kOplPairs[box][0], kOplPairs[box][1]}))
            return box;
    }
    return -1;
}

bool oplModeTicks(const QString &mode)
{
    return sameTextAny(mode, {kOplPairs[0][1], kOplPairs[1][1]});
}

int oplModeSegment(const QString &mode)
{
    // The pairs are tried first because "dualopl2" and "opl3gold" are not segment words:
    // "dualopl2" belongs to box 0 and so shows segment 2, while "cms" has no box and is found in
    // the list at 1.
    const int box = oplModeBox(mode);
    if (box >= 0)
        return kOplPairSegments[box];
    const QStringList words = oplModeSegmentWords();
    for (int i = 0; i < words.size(); ++i) {
        if (sameText(mode, words.at(i)))
            return i;
    }
    return -1;
}

QString oplModeOfBox(int box, bool ticked)
{
    if (box < 0 || box > 1)
        return {};
    return QLatin1String(kOplPairs[box][ticked ? 1 : 0]);
}

QString oplModeOfSegment(int segment, const std::array<bool, 2> &ticks, const EmulatorFacts &facts)
{
    // Segment 3 with ticks[1] set gives "opl3gold" if the emulator takes it and "opl3" otherwise.
    // Segment 1 matches neither pair and is read from the word list as "cms".
    for (int box = 0; box < 2; ++box) {
        if (segment != kOplPairSegments[box])
            continue;
        // A tick left from another game stays a wish where the emulator lacks the variant.
        const QString variant = oplModeOfBox(box, true);
        if (ticks[box] && core::acceptsValue(core::oplModes(facts), variant))
            return variant;
        return oplModeOfBox(box, false);
    }
    return oplModeSegmentWords().value(segment);
}

bool oplBoxEnabled(int box, const QString &mode, const EmulatorFacts &facts)
{
    // The test box >= 0 matters when box is -1: for "auto" oplModeBox also returns -1, and the two
    // would match.
    return oplModeBox(mode) == box && box >= 0
        && core::acceptsValue(core::oplModes(facts), oplModeOfBox(box, true));
}

SoundButtons soundButtons(SoundTab tab, const EmulatorFacts &facts, const GameSlot &game,
                          bool toolboxFilesPackaged)
{
    // Entry i of captions, enabled and shown belongs to the page's button i + 1, as button 0 is
    // the reset. `enabled` starts out all false, so a new tab has to set it or its buttons stay
    // grey.
    SoundButtons b;
    const QString dmaCaption = SndDmaTitleShortText() + kEllipsis;
    const QString defaultTitle = core::SetValuesToDefaultText() + kEllipsis;
    b.resetMenuTitle = defaultTitle;
    b.captions[2] = dmaCaption;
    switch (tab) {
    case SoundTab::SoundBlaster:
        // The page compares this token letter for letter to pick the reset question, so both sides
        // must be changed together.
        b.resetToken = QStringLiteral("Soundblaster");
        b.resetMenuTitle = ResetSbText();
        b.captions[0] = SndSetSbBaseAdrText() + kEllipsis;
        b.captions[1] = SndSetPcSampleRateText();
        b.enabled = {true, false, true};
        // The Sound Blaster has no rate of its own here.
        b.shown = {true, false, true};
        break;
    case SoundTab::Gus:
        b.resetToken = QStringLiteral("GUS");
        b.captions[0] = SndSetGusBaseAdrText() + kEllipsis;
        b.captions[1] = SndSetGusSamplerateText() + kEllipsis;
        // While the game uses one rate for every device, the writer gives the GUS the
        // PC-speaker rate: a GUS rate of its own would be lost.
        b.enabled = {true, deviceRateEditable(facts) && !game.SetGlobalRate, true};
        b.toolboxCopyShown = toolboxFilesPackaged;
        break;
    case SoundTab::Tandy:
        b.resetToken = QStringLiteral("Tandy");
        b.captions[1] = SndSetTandysamplerateText() + kEllipsis;
        b.enabled = {false, deviceRateEditable(facts) && !game.SetGlobalRate, false};
        b.shown = {false, true, false};
        break;
    case SoundTab::Other:
        b.resetToken = QStringLiteral("Snd");
        b.captions[1] = SndSetPcSampleRateText();
        // Staging from 0.79 on sets the PC speaker's rate itself.
        b.enabled = {
            false, core::confKey(facts, QStringLiteral("speaker"), QStringLiteral("pcrate")).known,
            false};
        b.shown = {false, true, false};
        break;
    case SoundTab::Opl:
        b.resetToken = QStringLiteral("OPL");
        b.captions[1] = OplRateSetText();
        b.enabled = {false, deviceRateEditable(facts), false};
        b.shown = {false, true, false};
        break;
    }
    // A reason is given only for a rate button that is shown and grey. On the GUS tab the one-rate
    // text appears when the emulator could take a GUS rate but SetGlobalRate is on; where it could
    // not, the other text wins even then. The Other tab is kept out because its button depends on
    // the pcrate key, not on SetGlobalRate.
    if (b.shown[1] && !b.enabled[1])
        b.whyOff = deviceRateEditable(facts) && game.SetGlobalRate && tab != SoundTab::Other
            ? SndOneRateForAllText()
            : SndRateSetItselfText();
    return b;
}

std::optional<RateType> rateOfTab(SoundTab tab)
{
    switch (tab) {
    case SoundTab::SoundBlaster:
        return std::nullopt;
    case SoundTab::Gus:
        return RateType::Gus;
    case SoundTab::Tandy:
        return RateType::Tandy;
    case SoundTab::Other:
        return RateType::PcSpeaker;
    case SoundTab::Opl:
        return RateType::Opl;
    }
    return std::nullopt;
}

SoundCard cardOfTab(SoundTab tab)
{
    return tab == SoundTab::Gus ? SoundCard::Gus : SoundCard::SoundBlaster;
}

void resetSoundTab(SoundTab tab, GameSlot &game, const EmulatorFacts &facts, bool rateAsWell)
{
    switch (tab) {
    case SoundTab::SoundBlaster:
        game.SndCard = QStringLiteral("sb16");
        game.SbMixer = true;
        break;
    case SoundTab::Gus:
        game.gus = true;
        game.GusInstalledTo = 1;
        if (rateAsWell)
            game.gusrate = defaultSampleRate(facts);
        break;
    case SoundTab::Tandy:
        game.tandysound = QStringLiteral("auto");
        if (rateAsWell)
            game.tandyrate = defaultSampleRate(facts);
        break;
    case SoundTab::Other:
        game.disney = true;
        // The stored word has to fit the form shown: "true" is not among the segment words, so the
        // segments would show no choice.
        game.PCSpeakerStr
            = speakerAsSegments(facts) ? QStringLiteral("discrete") : QStringLiteral("true");
        break;
    case SoundTab::Opl:
        game.OplMode = QStringLiteral("auto");
        game.OplEmu = QStringLiteral("default");
        break;
    }
}

bool gusLocationChoosable(qint64 slot)
{
    return slot < core::kFirstToolboxSlot || slot > core::kLastIncludedSlot;
}

qint64 gusLocationShown(qint64 slot, qint64 stored)
{
    if (!gusLocationChoosable(slot))
        return 1;
    return stored == 1 ? 1 : 0;
}

QString gusDriverIn(const QString &driveFolder, const QString &home)
{
    const QString folder = mounting::fullHostPath(driveFolder, home);
    if (folder.isEmpty())
        return {};
    const QString driver = mounting::findInFolder(folder, QStringLiteral("ULTRASND/ULTRAMID.EXE"));
    return QFileInfo(driver).isFile() ? driver : QString();
}

QString gusDriveFolder(const GameSlot &game, qint64 location, const QString &toolboxFolder)
{
    if (location == 1)
        return toolboxFolder;
    // Drive C as a folder: the one the user chose for it, or the game folder's mount point.
    if (location != 0 || game.DrivesMntType[1] != 1)
        return {};
    return (game.MntFldrOrFileAsDriveC == 1 ? game.Drivepathes[1] : game.Mntpnt1).toString();
}

QString gusDriverMissing(const QString &ultradir)
{
    return core::replacePlaceholder(GusDriverMissingText(), u"#Ultradir", ultradir);
}

QString gusDriverNote(const GameSlot &game, qint64 location, const QString &toolboxFolder,
                      const QString &toolboxDrive, const QString &home)
{
    if (!game.gus)
        return {};
    const QString folder = gusDriveFolder(game, location, toolboxFolder);
    // Drive C that is not known now is looked into at the run.
    if (location == 0 && folder.isEmpty())
        return {};
    // An empty Toolbox folder does reach this line at location 1, gives no driver and so yields
    // the note; only an unknown drive C is passed over in silence above.
    if (!gusDriverIn(folder, home).isEmpty())
        return {};
    return gusDriverMissing(ultradirCurrent(location, game.Ultradir.toString(), toolboxDrive));
}

QString ultradirCurrent(qint64 location, const QString &stored, const QString &toolboxDrive)
{
    const QString drive = toolboxDrive.isEmpty() ? QStringLiteral("T:") : toolboxDrive;
    return core::ultradirFor(location, drive, stored);
}

QList<qint64> setUltradirAll(const QString &toolboxDrive)
{
    QList<qint64> changed;
    // NumberOfGames is itself a slot to visit, hence <=; the size test keeps the index inside
    // App.Games should the two differ.
    for (qint64 i = 0; i < qint64(App.Games.size()) && i <= App.NumberOfGames; ++i) {
        GameSlot &game = App.Games[i];
        // Settles an unset letter before the path is built, so a game with location 1 never
        // reaches ultradirFor with an empty drive: with both letters empty it becomes T:.
        if (game.GusInstalledTo == 1 && App.MountToolboxasdrive.isEmpty())
            App.MountToolboxasdrive = toolboxDrive.isEmpty() ? QStringLiteral("T:") : toolboxDrive;
        // Every slot visited goes through ultradirFor with its own location, and only those whose
        // result differs from the stored path are rewritten and reported.
        const QString path = core::ultradirFor(
            game.GusInstalledTo, toolboxDrive.isEmpty() ? App.MountToolboxasdrive : toolboxDrive,
            game.Ultradir.toString());
        if (path != game.Ultradir) {
            game.Ultradir = path;
            changed << i;
        }
    }
    markSlotsChanged(changed);
    return changed;
}

} // namespace settings
