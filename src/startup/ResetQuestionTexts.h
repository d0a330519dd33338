#pragma once

// The wording of the one shared confirmation sheet that asks before settings are reset, a drive
// ejected, a folder or the emulator removed from the settings, a games-list copy deleted, the
// Tolbrek program replaced or the mount lines shown. Each asker names its question and passes what
// the wording needs; the sheet shows what this table says and hands back one answer for that one
// opening.

#include <QString>

#include "core/Messages.h"

namespace startup {

enum class ResetQuestion {
    DeleteGamesListCopy, // input: copyName
    SizeParameters,
    FreeSizeParameters,
    AutoexecLines, // input: gameTitle
    CpuCycles, // input: gameTitle
    ScreenResolution, // input: resolution
    Frameskip, // input: gameTitle
    Scaler, // input: gameTitle
    DirectSerial, // input: gameTitle
    Listenport, // input: gameTitle
    Nullmodem, // input: gameTitle
    MountSize, // the size parameters of a mounted folder; input: gameTitle
    SoundBlaster,
    Opl,
    Tandy, // with a box: the sample rate as well
    Gus, // with a box: the sample rate as well
    SoundBlasterBaseAddress,
    SampleRate, // input: rate
    IrqDma,
    MidiDevice,
    MixerChannel, // input: mixerChannel; with a box: all channels
    Memory,
    Scancodes,
    KeyMapper, // input: keyMapper
    Mouse,
    Glide,
    EjectDrive,
    RemoveFolder,
    RemoveEmulator,
    MountDisplay, // with a box: show the line number; OK only
    CopyTolbrek, // with a box: don't ask again
    OtherSettings,
};

// The sample rates the sample-rate question can be about (the sound settings' rate types).
enum class RateType : qint64 { Mixer = 0, Gus = 1, Tandy = 2, PcSpeaker = 3, Opl = 4 };

enum class ResolutionKind { FullScreen, Window };

enum class KeyMapperQuestion {
    ResetPath, // reset the path of the key-mapper file
    SetDefaults, // switch off loading it at start, with a box: reset the path as well
};

struct ResetQuestionInputs
{
    QString gameTitle;
    QString copyName;
    RateType rate = RateType::Mixer;
    ResolutionKind resolution = ResolutionKind::FullScreen;
    // The mixer channel's name as the mixer shows it ("Sound Blaster", "FM", the master or PC
    // speaker text, ...).
    QString mixerChannel;
    KeyMapperQuestion keyMapper = KeyMapperQuestion::SetDefaults;
};

struct ResetSheetWording
{
    QString title;
    // The title bar's short name of the question, which the sheet shows whole as its heading.
    QString windowTitle;
    QString text;
    bool boxShown = false;
    QString boxCaption;
    bool cancelShown = true;
    // The confirming button's caption: what it does where it deletes, ejects or removes, else OK.
    QString confirmCaption;
    // A question shows the question sign; deleting a file, which cannot be had back, the warning
    // sign; the note that only informs (OK only) the information sign.
    core::MessageSign sign = core::MessageSign::Question;
};

ResetSheetWording resetSheetWording(ResetQuestion question, const ResetQuestionInputs &inputs = {});
// The same question as one text (title, then the explanation after a blank line) for the Edit
// menu's reset, which asks with a plain OK or Cancel.
QString resetQuestionText(ResetQuestion question, const ResetQuestionInputs &inputs = {});

// The answer of one opening of the sheet. OK confirms; Cancel, Esc and closing do not. The box
// counts only where it was shown, and on both buttons (the Tolbrek question keeps "don't ask again"
// also when the copy is declined).
struct ResetSheetAnswer
{
    bool confirmed = false;
    bool boxTicked = false;
};
ResetSheetAnswer resetSheetAnswer(bool okPressed, const ResetSheetWording &wording, bool boxTicked);

} // namespace startup

// The texts of the reset family. Only the confirmation sheet uses them.
namespace startup {
QString ResetSettingsTitle1();
QString ResetSheetWindowTitle();
QString DeleteCopyWindowTitle();
QString ClearAutoexecWindowTitle();
QString EjectDriveWindowTitle();
QString RemoveFolderWindowTitle();
QString RemoveEmulatorWindowTitle();
QString MountDisplayWindowTitle();
QString CopyTolbrekWindowTitle();
QString ResetSettingsTitle2();
QString ResetSettingsDescrText();
QString ResetSettingsAutoeTitle();
QString ResetSettingsTitleSuffix();
QString ResetRealPortTitleText();
QString ResetSettingsTitle11();
QString ResetSettingsAutoDescrText();
QString ResetSettingsTitle111();
QString ResetSettingsTitle112();
QString ResetScancodesTitleText();
QString ResetScancodesText();
QString ResetSettingsTitle113();
QString ResetMouseSettingsSubtext();
QString ResetSettingsTitle114();
QString ResetSettingsTitle22();
QString KeyMapperSettingsName();
QString ResetSettingsTitle23();
QString ResetSettingsTitleOplText();
QString ResetSettingsTitleMemOneText();
QString ResetSettingsTitleCommonMoreText();
QString ResetSizeParamsText();
QString ResetSizeParamsSubtext();
QString ResetFreesizeParamsText();
QString ResetSettingsEjectTitle();
QString ResetSettingsEjectText();
QString ResetSettingsFldrRemoveText();
QString ResetSettingsFldrRemoveSubtext();
QString ResetSettingsDOSbTitle();
QString ResetSettingsDOSbText();
} // namespace startup
