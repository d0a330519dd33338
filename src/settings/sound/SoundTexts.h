#pragma once

// The texts of the sound settings: the sound devices, mixer and MIDI pages, their dialogs, the
// reset questions about sound and the list of MIDI devices. Each asks the translations under its
// own name in the context "Soundtexts" and falls back to its English default.

#include <QString>

namespace settings {

QString OtherSndCardsText();
QString SndBlasterTitleText();
QString SndSetSndBlasterToText();
QString SndGbWarnText();
// Why the other cards are grey on a PC-98 machine under DOSBox-X.
QString SndPc98OnlySb16Text();
QString NoneSbText();
QString SndBlasterMixerText();
QString SndBlasterUseProText();
QString SndSetSbBaseAdrText();
QString SndDmaTitleShortText();
QString SndSetPcSampleRateText();
QString ResetSbText();
QString EnableGusText();
QString GusTitleText();
QString GusUltradirLine1();
QString GusUltradirLine2();
QString GusDriverMissingText();
QString SndSetGusBaseAdrText();
QString SndSetGusSamplerateText();
QString TandySndText();
QString TandySetToText();
QString TandySubtext();
QString PcSndGlobalrateSubtext();
QString SetGlobalRateCheckbText();
QString TbSndMixerText();
QString SndSetTandysamplerateText();
QString DisneyTitleText();
QString DisneyText();
QString DisneySubtext();
QString SndPcSpeakerText();
QString SndPcSpeakerEnableText();
QString SndOpl73DescrText1();
QString SndOpl73DescrText2();
QString SndOplGreyText();
QString SndRateSetItselfText();
QString SndOneRateForAllText();
QString OplRateSetText();
QString MixerTitleText();
QString MixerDescr1Text();
QString MixerDescr2Text();
QString MixerLoudnModifierText();
QString MixerLeftText();
QString MixerRightText();
QString MixerSimultanText();
QString MixerMuteThisText();
QString MixerMasterText();
QString PcSpeakerText();
QString SndCdAudioText();
QString MixerSettingsTitleText();
QString MixerRateText();
QString ResetLdnessAmntMenuText();
QString MidiDeviceSubtext();
QString MidiConfigSubtext();
QString MidiConfigText();
QString MidiConfigDescrtext1();
QString MidiConfigDescrtext2();
QString MpuSubtext();
QString MidiDelaySubtext();
QString SndMidiNoneText();
QString SndMidiUartText();
QString SndMidiIntelText();
QString ListMidiDbText();
QString MidiDeviceText();
QString ListMidiWndwTitle();
QString ListMidiPreText();
QString ListMidiExplanationText();
QString ListMidiRunCmndText();
QString SndSelectSamplerateTitel();
QString SndSampleDescrText1();
QString SndSampleDescrText11();
QString PcSndRateSubtext();
QString SetGlobalSndSubtext();
QString ResetSamplerateText();
QString SamplerateSbText();
QString GusRateText();
QString TandyrateText();
QString PcRateText();
QString OplRateText();
QString SndSelectBaseAdressTitle();
QString SndBaseDescrText1();
QString SndBaseDescrText11();
QString SbBaseTbText();
QString SndDmaSubtitleSblaster();
QString SndDmaSubtitleGUS();
QString ResetDmaText();
QString Sndirqwarn34text();
QString Sndirqwarn11text();
QString NosoundText();
QString NoSoundDescrText();
QString ResetMxrOtherSettingsText();
QString SndSbcardText();
QString TandyResetAlsoRateText();
QString GusResetAlsoRateText();
QString ResetLdnessAmntTitleText1();
QString ResetLdnessAmntTitleText11();
QString ResetLdnessAllText();
QString AllNotesOffText();

} // namespace settings
