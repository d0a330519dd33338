/*
 * Fetches the sound texts through Qt's translation lookup anew on each call and keeps nothing
 * between calls. A translator installed later therefore shows in the next text fetched, but not in
 * a string a widget already holds. Words that begin with '#' are tokens: they come back as they
 * stand and have to be replaced before the text is shown. A translation must carry the same
 * tokens, letter for letter, or the replacement finds nothing. The functions do not call one
 * another, so they need no order of calls.
 */
#include "settings/sound/SoundTexts.h"

#include <QCoreApplication>

namespace settings {

// clang-format off
QString OtherSndCardsText() { return QCoreApplication::translate("Soundtexts", "Other", "OtherSndCardsText"); }
QString SndBlasterTitleText() { return QCoreApplication::translate("Soundtexts", "Select Sound Blaster card to be emulated.", "SndBlasterTitleText"); }
// The quotes stand around the token and stay when it is filled in: with "sb16" put in, the text
// ends in "to value 'sb16'."
QString SndSetSndBlasterToText() { return QCoreApplication::translate("Soundtexts", "Set Sound Blaster to value '#PrefsSndCard'.", "SndSetSndBlasterToText"); }
// The machine, emulator and card are written out here, not filled in, so the sentence is true only
// for DOSBox-X with a PC-98 machine.
QString SndPc98OnlySb16Text() { return QCoreApplication::translate("Soundtexts", "On the PC-98 machine DOSBox-X emulates the Sound Blaster 16 only.", "SndPc98OnlySb16Text"); }
// The version limit is part of the wording. A change to the rule that decides when the Game
// Blaster is offered needs the same change here and in the translations.
QString SndGbWarnText() { return QCoreApplication::translate("Soundtexts", "Game Blaster can only be emulated with DOSBox 0.74 and newer.", "SndGbWarnText"); }
QString NoneSbText() { return QCoreApplication::translate("Soundtexts", "None", "NoneSbText"); }
QString SndBlasterMixerText() { return QCoreApplication::translate("Soundtexts", "Sound Blaster mixer modifies DOSBox mixer", "SndBlasterMixerText"); }
// "#SbPro" is the only word that tells what is to be used; left unreplaced, the user would read
// the bare token.
QString SndBlasterUseProText() { return QCoreApplication::translate("Soundtexts", "Use #SbPro", "SndBlasterUseProText"); }
QString SndSetSbBaseAdrText() { return QCoreApplication::translate("Soundtexts", "Sound Blaster base address", "SndSetSbBaseAdrText"); }
QString SndDmaTitleShortText() { return QCoreApplication::translate("Soundtexts", "IRQ and DMA settings", "SndDmaTitleShortText"); }
// The ellipsis is one non-ASCII character. translate() reads its source text as UTF-8, so this
// file has to stay UTF-8 encoded, or the character shows garbled here and in the other texts that
// end in it.
QString SndSetPcSampleRateText() { return QCoreApplication::translate("Soundtexts", "PC speaker sample rate…", "SndSetPcSampleRateText"); }
QString ResetSbText() { return QCoreApplication::translate("Soundtexts", "Reset Sound Blaster settings", "ResetSbText"); }
QString EnableGusText() { return QCoreApplication::translate("Soundtexts", "Enable Gravis Ultrasound", "EnableGusText"); }
// The title lands between single quotes, so a title with an apostrophe of its own shows one more
// quote mark; that is harmless, as the text is only read.
QString GusTitleText() { return QCoreApplication::translate("Soundtexts", "Gravis Ultrasound for '#GameTitle'", "GusTitleText"); }
// This line and the next pair a DOS path with a note in brackets. They are meant for reading: the
// whole string, note included, is no usable path.
QString GusUltradirLine1() { return QCoreApplication::translate("Soundtexts", "C:/ULTRASND (Drive C: folder)", "GusUltradirLine1"); }
QString GusUltradirLine2() { return QCoreApplication::translate("Soundtexts", "T:/ULTRASND (Toolbox folder)", "GusUltradirLine2"); }
// The full stop follows the token directly, so the value goes in without one: with "C:/ULTRASND"
// the first sentence ends in "is not in C:/ULTRASND." The message speaks of a missing driver as
// something DOSBox starts without, not as a reason to refuse the start.
QString GusDriverMissingText() { return QCoreApplication::translate("Soundtexts", "DOSBox will start without the GUS driver: ULTRAMID.EXE is not in #Ultradir. Copy the GUS driver files into that folder, or choose the other ULTRASND folder.", "GusDriverMissingText"); }
QString SndSetGusBaseAdrText() { return QCoreApplication::translate("Soundtexts", "GUS base address", "SndSetGusBaseAdrText"); }
QString SndSetGusSamplerateText() { return QCoreApplication::translate("Soundtexts", "Set GUS sample rate", "SndSetGusSamplerateText"); }
QString TandySndText() { return QCoreApplication::translate("Soundtexts", "Tandy Sound Card", "TandySndText"); }
QString TandySetToText() { return QCoreApplication::translate("Soundtexts", "Set Tandy Sound to", "TandySetToText"); }
// 'Auto' and 'tandy' are fixed words in the sentence, while the name of the machine setting is a
// token, so that name can follow the wording used elsewhere.
QString TandySubtext() { return QCoreApplication::translate("Soundtexts", "For 'Auto', emulation is present only if #GraphicsModeMachineText is set to 'tandy'.", "TandySubtext"); }
// Both tokens carry the names of functions in this file, SetGlobalRateCheckbText and
// TbSndMixerText. Filled with those English texts, the hint ends in "de-activate 'Global Sound
// Rate' in 'Mixer settings'." Taking them from the functions keeps the hint in step with the
// labels in each language.
QString PcSndGlobalrateSubtext() { return QCoreApplication::translate("Soundtexts", "If you want to set a different sample rate for this rate setting, please de-activate '#SetGlobalRateCheckbText' in '#TbSndMixerText'.", "PcSndGlobalrateSubtext"); }
QString SetGlobalRateCheckbText() { return QCoreApplication::translate("Soundtexts", "Global Sound Rate", "SetGlobalRateCheckbText"); }
QString TbSndMixerText() { return QCoreApplication::translate("Soundtexts", "Mixer settings", "TbSndMixerText"); }
QString SndSetTandysamplerateText() { return QCoreApplication::translate("Soundtexts", "Set Tandy sample rate", "SndSetTandysamplerateText"); }
QString DisneyTitleText() { return QCoreApplication::translate("Soundtexts", "Disney Sound", "DisneyTitleText"); }
QString DisneyText() { return QCoreApplication::translate("Soundtexts", "Enable Disney Sound", "DisneyText"); }
QString DisneySubtext() { return QCoreApplication::translate("Soundtexts", "Mostly capable with games supporting the Disney Sound System, also known as Covox Speech Thing.", "DisneySubtext"); }
QString SndPcSpeakerText() { return QCoreApplication::translate("Soundtexts", "PC speaker settings", "SndPcSpeakerText"); }
QString SndPcSpeakerEnableText() { return QCoreApplication::translate("Soundtexts", "Enable PC speaker emulation", "SndPcSpeakerEnableText"); }
QString SndOpl73DescrText1() { return QCoreApplication::translate("Soundtexts", "Below, select an OPL emulation:", "SndOpl73DescrText1"); }
// Gives the emulator version as the reason a rate is not the user's to set. The next text gives
// the game's own single rate as the reason, which is a different case: there the user can still
// change the shared rate.
QString SndRateSetItselfText() { return QCoreApplication::translate("Soundtexts", "This DOSBox version sets this sample rate itself.", "SndRateSetItselfText"); }
QString SndOneRateForAllText() { return QCoreApplication::translate("Soundtexts", "This game uses one sample rate for every device.", "SndOneRateForAllText"); }
// DualOpl2 and OPL3Gold are spelled out, as are the chips they go with, so the sentence must agree
// with the pairs the OPL choices really allow. It explains two kinds of grey choice: those the
// version lacks, and those that do not fit the chosen chip.
QString SndOplGreyText() { return QCoreApplication::translate("Soundtexts", "Choices in grey are not offered by this DOSBox version; DualOpl2 goes with OPL2, OPL3Gold with OPL3.", "SndOplGreyText"); }
QString SndOpl73DescrText2() { return QCoreApplication::translate("Soundtexts", "Below, select an OPL mode:", "SndOpl73DescrText2"); }
QString OplRateSetText() { return QCoreApplication::translate("Soundtexts", "Set OPL sample rate…", "OplRateSetText"); }
QString MixerTitleText() { return QCoreApplication::translate("Soundtexts", "Set loudness amount of selected sound output device.", "MixerTitleText"); }
QString MixerDescr1Text() { return QCoreApplication::translate("Soundtexts", "These are the volume controls for the sound cards.", "MixerDescr1Text"); }
// The blank at the end belongs to the source text. Removing it changes the text handed to the
// lookup, and a translation stored for the old text may no longer match.
QString MixerDescr2Text() { return QCoreApplication::translate("Soundtexts", "Each one can be controlled separately. ", "MixerDescr2Text"); }
QString MixerLoudnModifierText() { return QCoreApplication::translate("Soundtexts", "Loudness modifier", "MixerLoudnModifierText"); }
QString MixerLeftText() { return QCoreApplication::translate("Soundtexts", "Left:", "MixerLeftText"); }
QString MixerRightText() { return QCoreApplication::translate("Soundtexts", "Right:", "MixerRightText"); }
QString MixerSimultanText() { return QCoreApplication::translate("Soundtexts", "Move both sliders simultaneously", "MixerSimultanText"); }
QString MixerMuteThisText() { return QCoreApplication::translate("Soundtexts", "Mute this sound source", "MixerMuteThisText"); }
QString MixerMasterText() { return QCoreApplication::translate("Soundtexts", "Master Vol.", "MixerMasterText"); }
QString PcSpeakerText() { return QCoreApplication::translate("Soundtexts", "PC speaker", "PcSpeakerText"); }
QString SndCdAudioText() { return QCoreApplication::translate("Soundtexts", "CD Audio", "SndCdAudioText"); }
QString MixerSettingsTitleText() { return QCoreApplication::translate("Soundtexts", "Further Mixer settings", "MixerSettingsTitleText"); }
QString MixerRateText() { return QCoreApplication::translate("Soundtexts", "Mixer sample rate", "MixerRateText"); }
QString ResetLdnessAmntMenuText() { return QCoreApplication::translate("Soundtexts", "Reset loudness amount…", "ResetLdnessAmntMenuText"); }
QString MidiDeviceSubtext() { return QCoreApplication::translate("Soundtexts", "Select a MIDI output device:", "MidiDeviceSubtext"); }
QString MidiConfigSubtext() { return QCoreApplication::translate("Soundtexts", "If you need some specialized configuration, enter a value here:", "MidiConfigSubtext"); }
// The equals sign is part of the label, so code that shows it needs to add none.
QString MidiConfigText() { return QCoreApplication::translate("Soundtexts", "Midiconfig=", "MidiConfigText"); }
QString MidiConfigDescrtext1() { return QCoreApplication::translate("Soundtexts", "Special configuration options for the device driver.", "MidiConfigDescrtext1"); }
QString MidiConfigDescrtext2() { return QCoreApplication::translate("Soundtexts", "This is usually the id of the device you want to use.", "MidiConfigDescrtext2"); }
QString MpuSubtext() { return QCoreApplication::translate("Soundtexts", "Below, select the type of MPU-401 to be emulated:", "MpuSubtext"); }
// 'delaysysex' is a word of the DOSBox configuration and has to stay untranslated, so that the
// user finds it under the same name.
QString MidiDelaySubtext() { return QCoreApplication::translate("Soundtexts", "When using a Roland MT-32 rev. 0 as MIDI output device, some games may require a delay in order to prevent 'buffer overflow' issues. In that case, tick 'delaysysex'", "MidiDelaySubtext"); }
QString SndMidiNoneText() { return QCoreApplication::translate("Soundtexts", "No MIDI stuff will be achieved.", "SndMidiNoneText"); }
QString SndMidiUartText() { return QCoreApplication::translate("Soundtexts", "The MPU-401 uses the UART mode to send and receive MIDI data without modifying them.", "SndMidiUartText"); }
QString SndMidiIntelText() { return QCoreApplication::translate("Soundtexts", "In Intelligent mode, DOSBox acts as an 8-track sequencer and metronome, and offers other things required to fulfill MIDI stuff.", "SndMidiIntelText"); }
QString ListMidiDbText() { return QCoreApplication::translate("Soundtexts", "List MIDI devices within DOSBox", "ListMidiDbText"); }
QString MidiDeviceText() { return QCoreApplication::translate("Soundtexts", "MIDI Device", "MidiDeviceText"); }
QString ListMidiWndwTitle() { return QCoreApplication::translate("Soundtexts", "MIDI devices", "ListMidiWndwTitle"); }
QString ListMidiPreText() { return QCoreApplication::translate("Soundtexts", "DOSBox will count your connected MIDI devices now, ordered by number.", "ListMidiPreText"); }
// Names 'Midiconfig' as plain text, not as a token. If the wording of MidiConfigText changes, this
// sentence has to be changed with it.
QString ListMidiExplanationText() { return QCoreApplication::translate("Soundtexts", "When DOSBox runs the ListMIDI command, the resulting number listed on the left is the number which should be entered at 'Midiconfig'.", "ListMidiExplanationText"); }
QString ListMidiRunCmndText() { return QCoreApplication::translate("Soundtexts", "Start DOSBox to list MIDI devices now", "ListMidiRunCmndText"); }
QString SndSelectSamplerateTitel() { return QCoreApplication::translate("Soundtexts", "Select a sample rate.", "SndSelectSamplerateTitel"); }
// Holds two tokens. When they are replaced one after the other, filling in the title last keeps a
// title that itself contains "#GusText" from being altered.
QString SndSampleDescrText1() { return QCoreApplication::translate("Soundtexts", "Select a sample rate for the #GusText of game entry '#GameTitle'.", "SndSampleDescrText1"); }
// Differs from the text before it in both wording and token: it says "value" and takes
// "#RateText", so the replacement made for one leaves a bare token in the other.
QString SndSampleDescrText11() { return QCoreApplication::translate("Soundtexts", "Select a value for the #RateText of game entry '#GameTitle'.", "SndSampleDescrText11"); }
QString PcSndRateSubtext() { return QCoreApplication::translate("Soundtexts", "Check this, if you want to set the sound rates of all sound cards to this value.", "PcSndRateSubtext"); }
QString SetGlobalSndSubtext() { return QCoreApplication::translate("Soundtexts", "Set all sound rates to the same value selected here", "SetGlobalSndSubtext"); }
QString ResetSamplerateText() { return QCoreApplication::translate("Soundtexts", "Reset sample rate", "ResetSamplerateText"); }
QString SamplerateSbText() { return QCoreApplication::translate("Soundtexts", "Sample rate", "SamplerateSbText"); }
QString GusRateText() { return QCoreApplication::translate("Soundtexts", "GUS sample rate", "GusRateText"); }
QString TandyrateText() { return QCoreApplication::translate("Soundtexts", "Tandy sample rate", "TandyrateText"); }
QString PcRateText() { return QCoreApplication::translate("Soundtexts", "PC Sample rate", "PcRateText"); }
QString OplRateText() { return QCoreApplication::translate("Soundtexts", "OPL Sample rate", "OplRateText"); }
QString SndSelectBaseAdressTitle() { return QCoreApplication::translate("Soundtexts", "Base address", "SndSelectBaseAdressTitle"); }
QString SndBaseDescrText1() { return QCoreApplication::translate("Soundtexts", "Select a base address for the #GusText of game entry '#GameTitle'.", "SndBaseDescrText1"); }
// The token bears the name of SbBaseTbText. With its English text the sentence reads "Select a
// value for the Base address of game entry …", so that label has to fit in the middle of a
// sentence too.
QString SndBaseDescrText11() { return QCoreApplication::translate("Soundtexts", "Select a value for the #SbBaseTbText of game entry '#GameTitle'.", "SndBaseDescrText11"); }
// The English is the same as in SndSelectBaseAdressTitle; the third argument keeps the two apart,
// so a language can word the title and the label differently.
QString SbBaseTbText() { return QCoreApplication::translate("Soundtexts", "Base address", "SbBaseTbText"); }
QString SndDmaSubtitleSblaster() { return QCoreApplication::translate("Soundtexts", "Sound Blaster settings", "SndDmaSubtitleSblaster"); }
QString SndDmaSubtitleGUS() { return QCoreApplication::translate("Soundtexts", "Gravis Ultrasound settings", "SndDmaSubtitleGUS"); }
// The doubled ampersand is for menus and buttons, where Qt takes a single one as the mark of a
// shortcut key and shows "&&" as "&". In a plain message both characters would appear.
QString ResetDmaText() { return QCoreApplication::translate("Soundtexts", "Reset IRQ && DMA settings", "ResetDmaText"); }
// The IRQ numbers are fixed in the sentence, here and in the next text, so each fits only the IRQs
// it names.
QString Sndirqwarn34text() { return QCoreApplication::translate("Soundtexts", "If you plan to use the Serial function (see Network settings), you should select another IRQ number, not 3 or 4.", "Sndirqwarn34text"); }
QString Sndirqwarn11text() { return QCoreApplication::translate("Soundtexts", "If you plan to use the IPX network function (see Network settings), you should select another IRQ number, not 11.", "Sndirqwarn11text"); }
QString NosoundText() { return QCoreApplication::translate("Soundtexts", "No Sound", "NosoundText"); }
// Silent mode is not the same as switching the devices off: the text says that the sound is still
// emulated, so games go on finding their cards.
QString NoSoundDescrText() { return QCoreApplication::translate("Soundtexts", "Check this to enable silent mode (see also 'nosound' in DOSBox configuration file), but sound is still emulated though.", "NoSoundDescrText"); }
QString ResetMxrOtherSettingsText() { return QCoreApplication::translate("Soundtexts", "Reset Mixer settings", "ResetMxrOtherSettingsText"); }
QString SndSbcardText() { return QCoreApplication::translate("Soundtexts", "Sound Blaster card", "SndSbcardText"); }
QString TandyResetAlsoRateText() { return QCoreApplication::translate("Soundtexts", "Reset sample rate of Tandy as well", "TandyResetAlsoRateText"); }
QString GusResetAlsoRateText() { return QCoreApplication::translate("Soundtexts", "Reset sample rate of GUS as well", "GusResetAlsoRateText"); }
QString ResetLdnessAmntTitleText1() { return QCoreApplication::translate("Soundtexts", "Reset loudness amount of #PrefsMxrResetTextStr.", "ResetLdnessAmntTitleText1"); }
// Source text and token equal those of ResetLdnessAmntTitleText1. Only the third argument differs,
// so merging the two would take away a translation's means to word them separately.
QString ResetLdnessAmntTitleText11() { return QCoreApplication::translate("Soundtexts", "Reset loudness amount of #PrefsMxrResetTextStr.", "ResetLdnessAmntTitleText11"); }
QString ResetLdnessAllText() { return QCoreApplication::translate("Soundtexts", "Reset volume amount of all devices at once", "ResetLdnessAllText"); }
QString AllNotesOffText() { return QCoreApplication::translate("Soundtexts", "All notes off", "AllNotesOffText"); }
// clang-format on

} // namespace settings
