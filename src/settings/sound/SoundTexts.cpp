#include "settings/sound/SoundTexts.h"

#include <QCoreApplication>

namespace settings {

namespace {
QString text(const char *source, const char *key)
{
    return QCoreApplication::translate("Soundtexts", source, key);
}
} // namespace

// clang-format off
QString OtherSndCardsText() { return text("Other", "OtherSndCardsText"); }
QString SndBlasterTitleText() { return text("Select Sound Blaster card to be emulated.", "SndBlasterTitleText"); }
QString SndSetSndBlasterToText() { return text("Set Sound Blaster to value '#PrefsSndCard'.", "SndSetSndBlasterToText"); }
QString SndGbWarnText() { return text("Game Blaster can only be emulated with DOSBox 0.74 and newer.", "SndGbWarnText"); }
QString NoneSbText() { return text("None", "NoneSbText"); }
QString SndBlasterMixerText() { return text("Sound Blaster mixer modifies DOSBox mixer", "SndBlasterMixerText"); }
QString SndBlasterUseProText() { return text("Use #SbPro", "SndBlasterUseProText"); }
QString SndSetSbBaseAdrText() { return text("Sound Blaster base address", "SndSetSbBaseAdrText"); }
QString SndDmaTitleShortText() { return text("IRQ and DMA settings", "SndDmaTitleShortText"); }
QString SndSetPcSampleRateText() { return text("PC speaker sample rate…", "SndSetPcSampleRateText"); }
QString ResetSbText() { return text("Reset Sound Blaster settings", "ResetSbText"); }
QString EnableGusText() { return text("Enable Gravis Ultrasound", "EnableGusText"); }
QString GusTitleText() { return text("Gravis Ultrasound for '#GameTitle'", "GusTitleText"); }
QString GusUltradirLine1() { return text("C:/ULTRASND (Drive C: folder)", "GusUltradirLine1"); }
QString GusUltradirLine2() { return text("T:/ULTRASND (Toolbox folder)", "GusUltradirLine2"); }
QString GusDriverMissingText() { return text("DOSBox will start without the GUS driver: ULTRAMID.EXE is not in #Ultradir. Copy the GUS driver files into that folder, or choose the other ULTRASND folder.", "GusDriverMissingText"); }
QString SndSetGusBaseAdrText() { return text("GUS base address", "SndSetGusBaseAdrText"); }
QString SndSetGusSamplerateText() { return text("Set GUS sample rate", "SndSetGusSamplerateText"); }
QString TandySndText() { return text("Tandy Sound Card", "TandySndText"); }
QString TandySetToText() { return text("Set Tandy Sound to", "TandySetToText"); }
QString TandySubtext() { return text("For 'Auto', emulation is present only if #GraphicsModeMachineText is set to 'tandy'.", "TandySubtext"); }
QString PcSndGlobalrateSubtext() { return text("If you want to set a different sample rate for this rate setting, please de-activate '#SetGlobalRateCheckbText' in '#TbSndMixerText'.", "PcSndGlobalrateSubtext"); }
QString SetGlobalRateCheckbText() { return text("Global Sound Rate", "SetGlobalRateCheckbText"); }
QString TbSndMixerText() { return text("Mixer settings", "TbSndMixerText"); }
QString SndSetTandysamplerateText() { return text("Set Tandy sample rate", "SndSetTandysamplerateText"); }
QString DisneyTitleText() { return text("Disney Sound", "DisneyTitleText"); }
QString DisneyText() { return text("Enable Disney Sound", "DisneyText"); }
QString DisneySubtext() { return text("Mostly capable with games supporting the Disney Sound System, also known as Covox Speech Thing.", "DisneySubtext"); }
QString SndPcSpeakerText() { return text("PC speaker settings", "SndPcSpeakerText"); }
QString SndPcSpeakerEnableText() { return text("Enable PC speaker emulation", "SndPcSpeakerEnableText"); }
QString SndOpl73DescrText1() { return text("Below, select an OPL emulation:", "SndOpl73DescrText1"); }
QString SndOpl73DescrText2() { return text("Below, select an OPL mode:", "SndOpl73DescrText2"); }
QString OplRateSetText() { return text("Set OPL sample rate…", "OplRateSetText"); }
QString MixerTitleText() { return text("Set loudness amount of selected sound output device.", "MixerTitleText"); }
QString MixerDescr1Text() { return text("These are the volume controls for the sound cards.", "MixerDescr1Text"); }
QString MixerDescr2Text() { return text("Each one can be controlled separately. ", "MixerDescr2Text"); }
QString MixerLoudnModifierText() { return text("Loudness modifier", "MixerLoudnModifierText"); }
QString MixerLeftText() { return text("Left:", "MixerLeftText"); }
QString MixerRightText() { return text("Right:", "MixerRightText"); }
QString MixerSimultanText() { return text("Move both sliders simultaneously", "MixerSimultanText"); }
QString MixerMuteThisText() { return text("Mute this sound source", "MixerMuteThisText"); }
QString MixerMasterText() { return text("Master Vol.", "MixerMasterText"); }
QString PcSpeakerText() { return text("PC speaker", "PcSpeakerText"); }
QString SndCdAudioText() { return text("CD Audio", "SndCdAudioText"); }
QString MixerSettingsTitleText() { return text("Further Mixer settings", "MixerSettingsTitleText"); }
QString MixerRateText() { return text("Mixer sample rate", "MixerRateText"); }
QString ResetLdnessAmntMenuText() { return text("Reset loudness amount…", "ResetLdnessAmntMenuText"); }
QString MidiDeviceSubtext() { return text("Select a MIDI output device:", "MidiDeviceSubtext"); }
QString MidiConfigSubtext() { return text("If you need some specialized configuration, enter a value here:", "MidiConfigSubtext"); }
QString MidiConfigText() { return text("Midiconfig=", "MidiConfigText"); }
QString MidiConfigDescrtext1() { return text("Special configuration options for the device driver.", "MidiConfigDescrtext1"); }
QString MidiConfigDescrtext2() { return text("This is usually the id of the device you want to use.", "MidiConfigDescrtext2"); }
QString MpuSubtext() { return text("Below, select the type of MPU-401 to be emulated:", "MpuSubtext"); }
QString MidiDelaySubtext() { return text("When using a Roland MT-32 rev. 0 as MIDI output device, some games may require a delay in order to prevent 'buffer overflow' issues. In that case, tick 'delaysysex'", "MidiDelaySubtext"); }
QString SndMidiNoneText() { return text("No MIDI stuff will be achieved.", "SndMidiNoneText"); }
QString SndMidiUartText() { return text("The MPU-401 uses the UART mode to send and receive MIDI data without modifying them.", "SndMidiUartText"); }
QString SndMidiIntelText() { return text("In Intelligent mode, DOSBox acts as an 8-track sequencer and metronome, and offers other things required to fulfill MIDI stuff.", "SndMidiIntelText"); }
QString ListMidiDbText() { return text("List MIDI devices within DOSBox", "ListMidiDbText"); }
QString MidiDeviceText() { return text("MIDI Device", "MidiDeviceText"); }
QString ListMidiWndwTitle() { return text("List of MIDI devices connected to your computer", "ListMidiWndwTitle"); }
QString ListMidiPreText() { return text("DOSBox will count your connected MIDI devices now, ordered by number.", "ListMidiPreText"); }
QString ListMidiExplanationText() { return text("When DOSBox runs the ListMIDI command, the resulting number listed on the left is the number which should be entered at 'Midiconfig'.", "ListMidiExplanationText"); }
QString ListMidiRunCmndText() { return text("Start DOSBox to list MIDI devices now", "ListMidiRunCmndText"); }
QString SndSelectSamplerateTitel() { return text("Select a sample rate.", "SndSelectSamplerateTitel"); }
QString SndSampleDescrText1() { return text("Select a sample rate for the #GusText of game entry '#GameTitle'.", "SndSampleDescrText1"); }
QString SndSampleDescrText11() { return text("Select a value for the #RateText of game entry '#GameTitle'.", "SndSampleDescrText11"); }
QString PcSndRateSubtext() { return text("Check this, if you want to set the sound rates of all sound cards to this value.", "PcSndRateSubtext"); }
QString SetGlobalSndSubtext() { return text("Set all sound rates to the same value selected here", "SetGlobalSndSubtext"); }
QString ResetSamplerateText() { return text("Reset sample rate", "ResetSamplerateText"); }
QString SamplerateSbText() { return text("Sample rate", "SamplerateSbText"); }
QString GusRateText() { return text("GUS sample rate", "GusRateText"); }
QString TandyrateText() { return text("Tandy sample rate", "TandyrateText"); }
QString PcRateText() { return text("PC Sample rate", "PcRateText"); }
QString OplRateText() { return text("OPL Sample rate", "OplRateText"); }
QString SndSelectBaseAdressTitle() { return text("Select a base address.", "SndSelectBaseAdressTitle"); }
QString SndBaseDescrText1() { return text("Select a base address for the #GusText of game entry '#GameTitle'.", "SndBaseDescrText1"); }
QString SndBaseDescrText11() { return text("Select a value for the #SbBaseTbText of game entry '#GameTitle'.", "SndBaseDescrText11"); }
QString SbBaseTbText() { return text("Base address", "SbBaseTbText"); }
QString SndDmaTitle() { return text("Select IRQ and DMA settings", "SndDmaTitle"); }
QString SndDmaSubtitleSblaster() { return text("Sound Blaster settings", "SndDmaSubtitleSblaster"); }
QString SndDmaSubtitleGUS() { return text("Gravis Ultrasound settings", "SndDmaSubtitleGUS"); }
QString ResetDmaText() { return text("Reset IRQ && DMA settings", "ResetDmaText"); }
QString Sndirqwarn34text() { return text("If you plan to use the Serial function (see Network settings), you should select another IRQ number, not 3 or 4.", "Sndirqwarn34text"); }
QString Sndirqwarn11text() { return text("If you plan to use the IPX network function (see Network settings), you should select another IRQ number, not 11.", "Sndirqwarn11text"); }
QString NosoundText() { return text("No Sound", "NosoundText"); }
QString NoSoundDescrText() { return text("Check this to enable silent mode (see also 'nosound' in DOSBox configuration file), but sound is still emulated though.", "NoSoundDescrText"); }
QString ResetMxrOtherSettingsText() { return text("Reset Mixer settings", "ResetMxrOtherSettingsText"); }
QString SndSbcardText() { return text("Sound Blaster card", "SndSbcardText"); }
QString TandyResetAlsoRateText() { return text("Reset sample rate of Tandy as well", "TandyResetAlsoRateText"); }
QString GusResetAlsoRateText() { return text("Reset sample rate of GUS as well", "GusResetAlsoRateText"); }
QString ResetLdnessAmntTitleText1() { return text("Reset loudness amount of #PrefsMxrResetTextStr.", "ResetLdnessAmntTitleText1"); }
QString ResetLdnessAmntTitleText11() { return text("Reset loudness amount of #PrefsMxrResetTextStr.", "ResetLdnessAmntTitleText11"); }
QString ResetLdnessAllText() { return text("Reset volume amount of all devices at once", "ResetLdnessAllText"); }
QString AllNotesOffText() { return text("All notes off", "AllNotesOffText"); }
// clang-format on

} // namespace settings
