/*
 * Turns a question and its inputs into everything the confirmation sheet shows: titles,
 * explanation, box, buttons and sign. resetSheetWording() first fills in general wording for a
 * settings reset, and the case of the question then replaces what differs. Titles are either whole
 * translated sentences with a "#..." placeholder, filled after translation, or are joined from
 * translated fragments whose blanks and quote marks have to fit together. resetQuestionText()
 * flattens the same wording into one string, and resetSheetAnswer() needs the wording the sheet
 * was opened with to judge its box. Nothing is kept between calls, so the texts are looked up
 * again each time.
 */
#include "startup/ResetQuestionTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountTexts.h"
#include "settings/input/InputDevTexts.h"
#include "settings/sound/MixerChoices.h"
#include "settings/sound/SoundTexts.h"

namespace {

// The sound and input pages' own texts.
using settings::GusRateText;
using settings::GusResetAlsoRateText;
using settings::MidiDeviceText;
using settings::MixerRateText;
using settings::MouseDeviceText;
using settings::RemoveKeymapperSubtext;
using settings::RemoveKeymapperText;
using settings::RemoveKeymapperTextaswell;
using settings::ResetDmaText;
using settings::ResetKeymapperSubtext;
using settings::ResetLdnessAllText;
using settings::ResetLdnessAmntTitleText1;
using settings::ResetLdnessAmntTitleText11;
using settings::ResetSamplerateText;
using settings::SbBaseTbText;
using settings::TandyrateText;
using settings::TandyResetAlsoRateText;
using settings::TandySndText;

// Texts of the windows that ask; they keep their owners' translation keys, so one translation
// serves the owner and the sheet.
// clang-format off
QString SaveGmsConfirmToDelTitleText() { return QCoreApplication::translate("SaveGmsWndwModule", "Do you want to delete this copy file of the Games List?", "SaveGmsConfirmToDelTitleText"); }
// "#ListboxText" is filled in by the DeleteGamesListCopy case; a translation has to carry it
// unchanged, or the file is not named.
QString SaveGmsConfirmToDelDescrText() { return QCoreApplication::translate("SaveGmsWndwModule", "The file '#ListboxText' will be deleted now.", "SaveGmsConfirmToDelDescrText"); }
QString FensterResetTitletext() { return QCoreApplication::translate("Displaytexts", "You're about to reset the window resolution.", "FensterResetTitletext"); }
QString FullResetTitletext() { return QCoreApplication::translate("Displaytexts", "You're about to reset the fullscreen resolution.", "FullResetTitletext"); }
// The size is part of the sentence and nothing here fills it in, so another default size needs a
// new text and new translations. The same goes for the fullscreen text and for the frameskip value
// of 10.
QString FensterResetDescrText() { return QCoreApplication::translate("Displaytexts", "This will reset the window resolution to 640 x 480 pixels.", "FensterResetDescrText"); }
QString FullResetDescrText() { return QCoreApplication::translate("Displaytexts", "This will reset the fullscreen resolution to 640 x 480 pixels.", "FullResetDescrText"); }
// A fragment in lower case, since it stands in the middle of the Scaler title, between
// ResetSettingsTitle11() and the suffix with the game's title.
QString ScalertypeText2() { return QCoreApplication::translate("Displaytexts", "scaler type", "ScalertypeText2"); }
QString FrameskipResetTitleText() { return QCoreApplication::translate("GraphicsModul", "Do you want to reset the frameskip rate of game entry '#GameTitle'?", "FrameskipResetTitleText"); }
QString FrameskipResetText() { return QCoreApplication::translate("GraphicsModul", "This will set the frameskip rate to a value of 10.", "FrameskipResetText"); }
QString GlideAbouttoResetText() { return QCoreApplication::translate("GlideModul", "Do you want to reset the glide settings?", "GlideAbouttoResetText"); }
#ifdef Q_OS_MACOS
QString CopyTolbrekTitleText() { return QCoreApplication::translate("ToolboxModul", "Copy the information program DB-INFO.BAT to Application Support?", "CopyTolbrekTitleText"); }
#else
QString CopyTolbrekTitleText() { return QCoreApplication::translate("ToolboxModul", "Copy the information program DB-INFO.BAT to the data folder?", "CopyTolbrekTitleText"); }
#endif
#ifdef Q_OS_MACOS
QString CopyTolbrekDescrText() { return QCoreApplication::translate("ToolboxModul", "This will copy the current version of Morvalinth's own DOSBox information program, DB-INFO.BAT, into the Toolbox folder in the Application Support folder of Morvalinth. Your Toolbox copy holds another version of it.", "CopyTolbrekDescrText"); }
#else
// This text carries "#DataFolder" and so passes through withDataFolder(); the macOS text describes
// the folder in words and has no placeholder.
QString CopyTolbrekDescrText() { return core::withDataFolder(QCoreApplication::translate("ToolboxModul", "This will copy the current version of Morvalinth's own DOSBox information program, DB-INFO.BAT, into the Toolbox folder in the data folder of Morvalinth, #DataFolder. Your Toolbox copy holds another version of it.", "CopyTolbrekDescrText")); }
#endif
QString CopyTolbrekDontAskText() { return QCoreApplication::translate("ToolboxModul", "Don't ask again with this version", "CopyTolbrekDontAskText"); }
// clang-format on

QString withTitle(const QString &text, const QString &gameTitle)
{
    // Works on the text already translated, so the placeholder has to survive translation letter
    // for letter. The quote marks around the title belong to the text, not to `gameTitle`.
    return core::replacePlaceholder(text, u"#GameTitle", gameTitle);
}

// The end of a joined title. It brings its own leading blank and the question mark, so callers
// append it directly to a name: "Nullmodem" becomes "Nullmodem of the entry 'Maze'?" for a game
// called "Maze".
QString titleSuffix(const QString &gameTitle)
{
    return withTitle(startup::ResetSettingsTitleSuffix(), gameTitle);
}

// Gives a whole question around a name: "GUS" becomes "Do you want to reset the settings of the
// GUS?". The article is in the text, so `name` comes without one.
QString settingsOf(const QString &name)
{
    return core::replacePlaceholder(startup::ResetSettingsTitle111(), u"#aSheetWndwTitle", name);
}

// Looks the channel up by its shown name, because the inputs carry no index. A name the mixer does
// not have gets the common question without a name instead of a sentence about an unknown channel.
QString mixerTitle(const QString &channel)
{
    // The names are the mixer's own, so that a name it shows is always known here.
    constexpr int kPcSpeaker = 4;
    // -1 means not found. The loop condition tests it too, so the search stops at the first
    // channel that bears the name.
    int shown = -1;
    for (int c = 0; c < settings::kMixerChannelCount && shown < 0; ++c) {
        // The comparison is exact, including case, so the caller has to pass the name just as
        // mixerChannelName() gives it.
        if (channel == settings::mixerChannelName(c))
            shown = c;
    }
    QString text;
    // The PC speaker has a sentence of its own and is told apart by its index, 4; this constant
    // has to follow if the order of the mixer's channels changes.
    if (shown == kPcSpeaker)
        text = ResetLdnessAmntTitleText11();
    else if (shown >= 0)
        text = ResetLdnessAmntTitleText1();
    else
        return startup::ResetSettingsTitleCommonMoreText();
    QString title = core::replacePlaceholder(text, u"#PrefsMxrResetTextStr", channel);
    // A name that ends in its own full stop ("Master Vol.") ends the sentence too.
    if (title.endsWith(QLatin1String("..")))
        title.chop(1);
    return title;
}

} // namespace

namespace startup {

// Starts from the general wording and lets one case change it. The general title is only the
// beginning of a sentence, so each case sets a title of its own, and a new case has to do the
// same. The inputs a question does not use are ignored.
ResetSheetWording resetSheetWording(ResetQuestion question, const ResetQuestionInputs &in)
{
    using namespace startup;
    // A fresh wording has no box, shows Cancel and bears the question sign; the cases below set
    // only what departs from that.
    ResetSheetWording w;
    // What a question does not word stays at the sheet's general wording.
    w.title = ResetSettingsTitle1();
    w.windowTitle = ResetSheetWindowTitle();
    w.text = ResetSettingsDescrText();
    // The general text tells the user to click 'OK', so it fits only this caption. The cases that
    // change the caption replace the text as well.
    w.confirmCaption = core::OkButtonText();
    // Sets the flag and the caption together, so that no case shows a box without words or words
    // without a box. It captures `w` by reference and changes the wording being built.
    const auto box = [&w](const QString &caption) {
        w.boxShown = true;
        w.boxCaption = caption;
    };
    // There is no default label, so a compiler that checks switches over enums can point out a
    // question added without a case.
    switch (question) {
    case ResetQuestion::DeleteGamesListCopy:
        w.windowTitle = DeleteCopyWindowTitle();
        w.title = SaveGmsConfirmToDelTitleText();
        // The name goes between the quote marks of the text: "games2" gives "The file 'games2'
        // will be deleted now."
        w.text = core::replacePlaceholder(SaveGmsConfirmToDelDescrText(), u"#ListboxText",
                                          in.copyName);
        w.sign = core::MessageSign::Warning;
        w.confirmCaption = core::DeleteButtonText();
        break;
    case ResetQuestion::SizeParameters:
        w.title = ResetSizeParamsText();
        w.text = ResetSizeParamsSubtext();
        break;
    case ResetQuestion::FreeSizeParameters:
        w.title = ResetFreesizeParamsText();
        // Both size questions share this explanation; only their titles tell them apart.
        w.text = ResetSizeParamsSubtext();
        break;
    case ResetQuestion::AutoexecLines:
        w.windowTitle = ClearAutoexecWindowTitle();
        w.title = withTitle(ResetSettingsAutoeTitle(), in.gameTitle);
        w.text = ResetSettingsAutoDescrText();
        break;
    case ResetQuestion::CpuCycles: {
        // The second half begins with the name's closing mark; the name is quoted as the
        // program's language quotes names instead.
        QString rest = ResetSettingsTitle2();
        // From "'?" only "?" remains, so the title does not end the name with two closing marks. A
        // translation that begins with something else is kept whole.
        if (rest.startsWith(u'\''))
            rest.remove(0, 1);
        w.title = ResetSettingsTitle1() + core::quotedName(in.gameTitle) + rest;
        break;
    }
    case ResetQuestion::ScreenResolution:
        // Everything but Window is worded as fullscreen, which is also the default of the inputs;
        // a caller asking about the window has to set `resolution`.
        if (in.resolution == ResolutionKind::Window) {
            w.title = FensterResetTitletext();
            w.text = FensterResetDescrText();
        } else {
            w.title = FullResetTitletext();
            w.text = FullResetDescrText();
        }
        break;
    case ResetQuestion::Frameskip:
        w.title = withTitle(FrameskipResetTitleText(), in.gameTitle);
        w.text = FrameskipResetText();
        break;
    case ResetQuestion::Scaler:
        // ResetSettingsTitle11() ends in "for the ", with the article a common noun needs, where
        // ResetSettingsTitle1() ends in "for ". Joined: "Do you want to reset the settings for the
        // scaler type of the entry 'Maze'?"
        w.title = ResetSettingsTitle11() + ScalertypeText2() + titleSuffix(in.gameTitle);
        break;
    case ResetQuestion::DirectSerial:
        w.title = withTitle(ResetRealPortTitleText(), in.gameTitle);
        break;
    case ResetQuestion::Listenport:
        // "Listenport" is a fixed word that is not translated, as is "Nullmodem" below; only the
        // parts around it change with the language.
        w.title = ResetSettingsTitle1() + QStringLiteral("Listenport") + titleSuffix(in.gameTitle);
        break;
    case ResetQuestion::Nullmodem:
        w.title = ResetSettingsTitle1() + QStringLiteral("Nullmodem") + titleSuffix(in.gameTitle);
        break;
    case ResetQuestion::MountSize: {
        // The caption's colon goes; a caption written without one keeps its last letter.
        QString name = mounting::SizeText().trimmed();
        // The blanks are trimmed before this test, since a caption like "Size: " would otherwise
        // not end in its colon. Here it becomes "Size", ready for the suffix.
        if (name.endsWith(u':'))
            name.chop(1);
        w.title = ResetSettingsTitle1() + name + titleSuffix(in.gameTitle);
        break;
    }
    // For English the parts give "Do you want to reset the Sound Blaster settings?". Each language
    // other than German gets the fixed name too.
    case ResetQuestion::SoundBlaster:
        // English names the card by its name alone; German says "card" too, in its own words.
        w.title = ResetSettingsTitle113()
            + (core::textLanguage() == core::TextLanguage::German ? settings::SndSbcardText()
                                                                  : QStringLiteral("Sound Blaster"))
            + ResetSettingsTitle22();
        break;
    case ResetQuestion::Opl:
        w.title = ResetSettingsTitleOplText();
        break;
    case ResetQuestion::Tandy:
        w.title = ResetSettingsTitle113() + TandySndText() + ResetSettingsTitle22();
        // The question itself is about the Tandy settings; the tick adds the sample rate, and the
        // answer hands it back separately from the confirmation.
        box(TandyResetAlsoRateText());
        break;
    case ResetQuestion::Gus:
        w.title = settingsOf(QStringLiteral("GUS"));
        box(GusResetAlsoRateText());
        break;
    case ResetQuestion::SoundBlasterBaseAddress:
        w.title = settingsOf(SbBaseTbText());
        break;
    // The title is closed with a full stop, and the question that names the rate goes into the
    // text below it. Unlike most questions, this one therefore replaces the general text with a
    // question.
    case ResetQuestion::SampleRate:
        w.title = ResetSamplerateText() + u'.';
        switch (in.rate) {
        case RateType::Mixer:
            w.text = settingsOf(MixerRateText());
            break;
        case RateType::Gus:
            w.text = settingsOf(GusRateText());
            break;
        case RateType::Tandy:
            w.text = settingsOf(TandyrateText());
            break;
        // These two rates have no name to put in, so the general text stays. They are listed so
        // that each value of RateType is handled visibly.
        case RateType::PcSpeaker:
        case RateType::Opl:
            break;
        }
        break;
    // Only the pair is replaced; a single "&" in the text stays as it is.
    case ResetQuestion::IrqDma:
        // The text is also a menu item's, where "&&" stands for one "&"; a title shows it as is.
        w.title = ResetDmaText().replace(QStringLiteral("&&"), QStringLiteral("&")) + u'.';
        break;
    case ResetQuestion::MidiDevice:
        w.title = core::replacePlaceholder(ResetSettingsTitle112(), u"#aSheetWndwTitle",
                                           MidiDeviceText());
        break;
    case ResetQuestion::MixerChannel:
        w.title = mixerTitle(in.mixerChannel);
        // The box for all channels is offered even when the name was not recognised and the title
        // is the common one.
        box(ResetLdnessAllText());
        break;
    case ResetQuestion::Memory:
        w.title = ResetSettingsTitleMemOneText();
        break;
    case ResetQuestion::Scancodes:
        w.title = ResetScancodesTitleText();
        w.text = ResetScancodesText();
        break;
    case ResetQuestion::KeyMapper:
        // ResetPath is about the path alone and so has no box. Anything else, which includes the
        // default of the inputs, asks about the key mapper settings and offers the path as an
        // extra.
        if (in.keyMapper == KeyMapperQuestion::ResetPath) {
            w.title = RemoveKeymapperText();
            w.text = RemoveKeymapperSubtext();
        } else {
            w.title = ResetSettingsTitle114() + KeyMapperSettingsName() + ResetSettingsTitle23();
            w.text = ResetKeymapperSubtext();
            box(RemoveKeymapperTextaswell());
        }
        break;
    case ResetQuestion::Mouse:
        w.title = ResetSettingsTitle113() + MouseDeviceText() + ResetSettingsTitle22();
        // Names the values themselves in place of the general sentence about default settings.
        w.text = ResetMouseSettingsSubtext();
        break;
    case ResetQuestion::Glide:
        // The title is the common question, and the one that names glide stands in the text.
        w.title = ResetSettingsTitleCommonMoreText();
        w.text = GlideAbouttoResetText();
        break;
    // This question takes something out of the settings instead of setting it back, so window
    // title, title, text and button all leave the general wording.
    case ResetQuestion::EjectDrive:
        w.windowTitle = EjectDriveWindowTitle();
        w.title = ResetSettingsEjectTitle();
        w.text = ResetSettingsEjectText();
        w.confirmCaption = core::EjectButtonText();
        break;
    case ResetQuestion::RemoveFolder:
        w.windowTitle = RemoveFolderWindowTitle();
        w.title = ResetSettingsFldrRemoveText();
        // Says that the files stay, because the button reads as a removal and only the settings
        // entry is meant.
        w.text = ResetSettingsFldrRemoveSubtext();
        w.confirmCaption = core::RemoveButtonText();
        break;
    case ResetQuestion::RemoveEmulator:
        w.windowTitle = RemoveEmulatorWindowTitle();
        w.title = ResetSettingsDOSbTitle();
        w.text = ResetSettingsDOSbText();
        w.confirmCaption = core::RemoveButtonText();
        break;
    case ResetQuestion::MountDisplay:
        w.windowTitle = MountDisplayWindowTitle();
        w.title = mounting::ShowMntDebugLineTitleText();
        w.text = mounting::ShowMntDebugLineDescrText();
        box(mounting::ShowMntDebugCbText());
        // With Cancel gone, the confirming button, still captioned OK, is the only one in the
        // wording.
        w.cancelShown = false;
        w.sign = core::MessageSign::Information;
        break;
    case ResetQuestion::CopyTolbrek:
        w.windowTitle = CopyTolbrekWindowTitle();
        w.title = CopyTolbrekTitleText();
        w.text = CopyTolbrekDescrText();
        // The copy keeps OK, Cancel and the question sign. The tick is a separate answer from OK,
        // so "don't ask again" can come with a refusal.
        box(CopyTolbrekDontAskText());
        break;
    case ResetQuestion::OtherSettings:
        // Has no name to show, so it pairs the common question with the general text.
        w.title = ResetSettingsTitleCommonMoreText();
        break;
    }
    return w;
}

// Takes the wording of this opening, not just the two states, because only the wording knows
// whether there was a box to tick.
ResetSheetAnswer resetSheetAnswer(bool okPressed, const ResetSheetWording &wording, bool boxTicked)
{
    // For CopyTolbrek, Cancel with a tick gives {false, true}. For Scaler, which has no box, a
    // tick passed in comes back as false, so no state from another question gets through.
    return {okPressed, wording.boxShown && boxTicked};
}

} // namespace startup

// clang-format off
namespace startup {
// The blank at the end belongs to the text: the name is joined on directly, and a translation
// without it would run the two together.
QString ResetSettingsTitle1() { return QCoreApplication::translate("FixesModul", "Do you want to reset the settings for ", "ResetSettingsTitle1"); }
QString ResetSheetWindowTitle() { return QCoreApplication::translate("FixesModul", "Reset settings", "ResetSheetWindowTitle"); }
QString DeleteCopyWindowTitle() { return QCoreApplication::translate("FixesModul", "Delete games list copy", "DeleteCopyWindowTitle"); }
QString ClearAutoexecWindowTitle() { return QCoreApplication::translate("FixesModul", "Clear AUTOEXEC lines", "ClearAutoexecWindowTitle"); }
QString EjectDriveWindowTitle() { return QCoreApplication::translate("FixesModul", "Eject drive", "EjectDriveWindowTitle"); }
QString RemoveFolderWindowTitle() { return QCoreApplication::translate("FixesModul", "Remove folder", "RemoveFolderWindowTitle"); }
QString RemoveEmulatorWindowTitle() { return QCoreApplication::translate("FixesModul", "Remove DOSBox", "RemoveEmulatorWindowTitle"); }
QString MountDisplayWindowTitle() { return QCoreApplication::translate("FixesModul", "Mount commands", "MountDisplayWindowTitle"); }
QString CopyTolbrekWindowTitle() { return QCoreApplication::translate("FixesModul", "Copy DB-INFO.BAT", "CopyTolbrekWindowTitle"); }
// Begins with a closing quote mark because it was worded to follow a bare name; the CpuCycles case
// takes the mark off.
QString ResetSettingsTitle2() { return QCoreApplication::translate("FixesModul", "'?", "ResetSettingsTitle2"); }
QString ResetSettingsDescrText() { return QCoreApplication::translate("FixesModul", "By clicking 'OK' or by pressing the Return key, the settings listed in the window will be reset to their default settings.", "ResetSettingsDescrText"); }
QString ResetSettingsAutoeTitle() { return QCoreApplication::translate("FixesModul", "Do you want to clear the AUTOEXEC lines of the entry '#GameTitle'?", "ResetSettingsAutoeTitle"); }
QString ResetRealPortTitleText() { return QCoreApplication::translate("FixesModul", "Do you want to reset the settings for the real port of the entry '#GameTitle'?", "ResetRealPortTitleText"); }
// Begins with a blank for the same joining, and closes the sentence, so nothing may be appended
// after it.
QString ResetSettingsTitleSuffix() { return QCoreApplication::translate("FixesModul", " of the entry '#GameTitle'?", "ResetSettingsTitleSuffix"); }
QString ResetSettingsTitle11() { return QCoreApplication::translate("FixesModul", "Do you want to reset the settings for the ", "ResetSettingsTitle11"); }
QString ResetSettingsAutoDescrText() { return QCoreApplication::translate("FixesModul", "By clicking 'OK' or by pressing the Return key, the lines in AUTOEXEC section will be deleted.", "ResetSettingsAutoDescrText"); }
QString ResetSettingsTitle111() { return QCoreApplication::translate("FixesModul", "Do you want to reset the settings of the #aSheetWndwTitle?", "ResetSettingsTitle111"); }
// The English is the same as in ResetSettingsTitle111(), but the last argument makes it a separate
// entry, so the MIDI question can be translated differently.
QString ResetSettingsTitle112() { return QCoreApplication::translate("FixesModul", "Do you want to reset the settings of the #aSheetWndwTitle?", "ResetSettingsTitle112"); }
QString ResetScancodesTitleText() { return QCoreApplication::translate("FixesModul", "Do you want to reset the Scancodes setting?", "ResetScancodesTitleText"); }
QString ResetScancodesText() { return QCoreApplication::translate("FixesModul", "When doing so, its setting will be set to true.", "ResetScancodesText"); }
QString ResetSettingsTitle113() { return QCoreApplication::translate("FixesModul", "Do you want to reset the ", "ResetSettingsTitle113"); }
QString ResetMouseSettingsSubtext() { return QCoreApplication::translate("FixesModul", "Set 'autolock' to false and Mouse Sensitivity to the value of 100.", "ResetMouseSettingsSubtext"); }
// Same English as ResetSettingsTitle113(), again a separate entry; this one is used only with
// KeyMapperSettingsName() and ResetSettingsTitle23(), so the three can be translated to fit each
// other.
QString ResetSettingsTitle114() { return QCoreApplication::translate("FixesModul", "Do you want to reset the ", "ResetSettingsTitle114"); }
QString ResetSettingsTitle22() { return QCoreApplication::translate("FixesModul", " settings?", "ResetSettingsTitle22"); }
// What stands between ResetSettingsTitle114 and ResetSettingsTitle23 in the key mapper's question.
QString KeyMapperSettingsName() { return QCoreApplication::translate("FixesModul", "key mapper", "KeyMapperSettingsName"); }
QString ResetSettingsTitle23() { return QCoreApplication::translate("FixesModul", " settings?", "ResetSettingsTitle23"); }
QString ResetSettingsTitleOplText() { return QCoreApplication::translate("FixesModul", "Do you want to reset the OPL settings?", "ResetSettingsTitleOplText"); }
QString ResetSettingsTitleMemOneText() { return QCoreApplication::translate("FixesModul", "Do you want to reset this memory setting?", "ResetSettingsTitleMemOneText"); }
QString ResetSettingsTitleCommonMoreText() { return QCoreApplication::translate("FixesModul", "Do you want to reset these settings?", "ResetSettingsTitleCommonMoreText"); }
QString ResetSizeParamsText() { return QCoreApplication::translate("FixesModul", "Do you want to reset the size parameter values?", "ResetSizeParamsText"); }
QString ResetSizeParamsSubtext() { return QCoreApplication::translate("FixesModul", "The parameter values will be reset to their default values.", "ResetSizeParamsSubtext"); }
QString ResetFreesizeParamsText() { return QCoreApplication::translate("FixesModul", "Do you want to reset the freesize parameter values?", "ResetFreesizeParamsText"); }
QString ResetSettingsEjectTitle() { return QCoreApplication::translate("FixesModul", "Do you want to eject this drive?", "ResetSettingsEjectTitle"); }
QString ResetSettingsEjectText() { return QCoreApplication::translate("FixesModul", "If you confirm this question, this drive will be removed from the setting.", "ResetSettingsEjectText"); }
QString ResetSettingsFldrRemoveText() { return QCoreApplication::translate("FixesModul", "Remove this folder from the settings?", "ResetSettingsFldrRemoveText"); }
// Its context is "SaveGmsWndwModule", unlike its neighbours. The context is part of the lookup, so
// changing it here alone would lose the existing translations.
QString ResetSettingsFldrRemoveSubtext() { return QCoreApplication::translate("SaveGmsWndwModule", "The folder and its files stay where they are.", "ResetSettingsFldrRemoveSubtext"); }
QString ResetSettingsDOSbTitle() { return QCoreApplication::translate("FixesModul", "Remove DOSBox from this entry?", "ResetSettingsDOSbTitle"); }
QString ResetSettingsDOSbText() { return QCoreApplication::translate("FixesModul", "Do you want to remove DOSBox from this entry? Remember that the application DOSBox will be recognized automatically when Morvalinth starts again.", "ResetSettingsDOSbText"); }
// Uses only title and text of the shared wording. Box, sign, button caption and window title are
// dropped, so a question such as Tandy is asked here without its extra choice.
QString resetQuestionText(ResetQuestion question, const ResetQuestionInputs &inputs)
{
    const ResetSheetWording wording = resetSheetWording(question, inputs);
    // Without an explanation the title is returned alone, so that no blank lines trail behind it.
    if (wording.text.isEmpty())
        return wording.title;
    return wording.title + QStringLiteral("\n\n") + wording.text;
}

} // namespace startup
// clang-format on
