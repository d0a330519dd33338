<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version </source>
        <comment>AboutVersionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A front end for running DOS games in DOSBox, made by its contributors.</source>
        <comment>AboutMakerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox is free software of its own authors, distributed under the GNU General Public License. Morvalinth starts it as a separate program. DOSBox comes with no warranty; its license can be read in the emulator&apos;s own documentation (on Debian: /usr/share/doc/dosbox/copyright).</source>
        <comment>AboutDosboxNoticeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No emulator has been found yet.</source>
        <comment>AboutNoEmulatorText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox is copyright of its authors and is licensed under the GNU GPL.</source>
        <comment>AboutVadiNoticeText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddGameTexts</name>
    <message>
        <source>Add a game to the Morvalinth games list:</source>
        <comment>AddGameTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game comes on Floppy disk or image</source>
        <comment>AddGmsComesOnFloppyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game is located as file on Mac hard disk</source>
        <comment>AddGmsComesOnHddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game is located as files on the hard disk</source>
        <comment>AddGmsComesOnHddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game comes on CD-ROM or CD-ROM Image</source>
        <comment>AddGmsComesOnCdText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game comes on hard disk drive image</source>
        <comment>AddGmsComesOnHddimageText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine whether the #TypeFloppyText is a folder or an image file:</source>
        <comment>AddGmsFldrorimageDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder to be mounted as Floppy drive:</source>
        <comment>AddGmsFldrorimageDescrText0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image as Drive A:</source>
        <comment>DriveAselimgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to browse to the game by folder or by DOS application?</source>
        <comment>AddGmsPnl2TitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a specific DOS application</source>
        <comment>AddGmsPnl2Radio1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosing this option, after creating the game entry you may need to open the drive C: settings to select a specific DOS application located in this folder.</source>
        <comment>AddGmsPathtoC1subtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder containing the file will be used as drive C: in the game profile settings.</source>
        <comment>AddGmsPathtoC2subtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the game expects to be located in a subfolder of drive C:, you may need to alter the &apos;Drive C:&apos; settings after creating the game profile.</source>
        <comment>AddGmsPathtoC2subtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image as CD-ROM drive:</source>
        <comment>DriveCDselimgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive letter of CD-ROM:</source>
        <comment>AddGmsPnl3CdDriveLtrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to add a drive C: to the game profile?</source>
        <comment>AddGmsFldrCTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder can be set in the Preferences window.</source>
        <comment>AddGmsPnl4BasedriveCsubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image as Drive C:</source>
        <comment>DriveCselimgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item will be used as drive C: in the game profile settings.</source>
        <comment>AddGmsFldrCsubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the game you want to add to the games list is located within a hard disk drive image, please select the appropriate hard disk drive image now.</source>
        <comment>AddGms5TitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a game title for the new game entry now:</source>
        <comment>AddGmsPnl6TitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read game description from file &apos;FILE_ID.DIZ&apos;</source>
        <comment>AddFileidDizText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need to install the game from floppy disk image, CD-ROM or CD-ROM image, select the appropriate option. But if it is already stored on your hard disk, select &apos;#AddGmsComesOnHddText&apos; instead.</source>
        <comment>AddGmsComesOnDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from file &apos;FILE_ID.DIZ&apos;</source>
        <comment>AddFileidDizShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the game comes on multiple CD-ROMs, you can select them later in the toolbar item &apos;CD&apos;.</source>
        <comment>AddGmsFldrorimageSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppSupportFolders</name>
    <message>
        <source>The folder is missing or cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppSupportPane</name>
    <message>
        <source>The folder &quot;%1&quot; is not in the Configurations folder any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a profile folder; it was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; still holds files; it was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds the hidden folder &quot;%2&quot;; it was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not in the profile folder any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoSave</name>
    <message>
        <source>Your changes could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth keeps them and saves them as soon as the disk takes them again; until then, quitting tries once more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoeTexts</name>
    <message>
        <source>Execute these commands before game start:</source>
        <comment>AutoeWndw1CommonText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before running #GameTitle execute these commands:</source>
        <comment>AutoeWndw1GameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add another line…</source>
        <comment>AutoEditAddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete marked line…</source>
        <comment>AutoEditDelText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the path line in AUTOEXEC section:</source>
        <comment>PathTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %PATH% part makes sure to not overwrite the current DOS path, &quot;PATH=Z:/&quot;, but to append your additions.</source>
        <comment>PathSubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the System Files drive letter below:</source>
        <comment>AutoeSysDrvTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Files drive letter:</source>
        <comment>AutoeSysDrvPopupText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (Z:)</source>
        <comment>AutoedrvLttrZStr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other:</source>
        <comment>AutoedrvLttrOtherStr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usually, there is no reason to set a different drive letter than the default one. Some games may require access to drive Z: of its own, but those games are very rare.</source>
        <comment>AutoeSysDrvDescr1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s not recommended to set the System Files drive to C:, because this is already the drive letter the games mostly expect to be stored on.</source>
        <comment>AutoeSysDrvDescr2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In DOSBox, this can&apos;t be set to C: at the same time.</source>
        <comment>AutoeSysDrvDescr3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own games are already set to be stored on a C: drive.</source>
        <comment>AutoeSysDrvDescr4Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DOSBox default version value</source>
        <comment>DosVerDefaultText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reported DOS version:</source>
        <comment>ReportedDosVerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s not required to set if the game runs fine with DOSBox default setting.</source>
        <comment>DosVerSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set DOSBox date to current date provided by this computer</source>
        <comment>DosVerDateUseCurrentText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set DOSBox date to custom date set below:</source>
        <comment>DosVerDateUseCustomText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <comment>DosVerDateJanText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <comment>DosVerDateFebText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <comment>DosVerDateMarText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <comment>DosVerDateAprText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <comment>DosVerDateMayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <comment>DosVerDateJunText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <comment>DosVerDateJulText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <comment>DosVerDateAugText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <comment>DosVerDateSepText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <comment>DosVerDateOctText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <comment>DosVerDateNovText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <comment>DosVerDateDezText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month will be sent to DOSBox as integer value &apos;#ListboxDateSelectedRowIndex&apos;.</source>
        <comment>AeDbDateSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox to test custom date</source>
        <comment>DosVerTestDateinDbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth reports: Current date is listed first:</source>
        <comment>AeDbDateMvRespond1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth responds: Now trying to change the date:</source>
        <comment>AeDbDateMvRespond2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth responds: Now testing the date:</source>
        <comment>AeDbDateMvRespond3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path settings</source>
        <comment>PathToolbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS version</source>
        <comment>DosVerTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DosVerDateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open .BAT file</source>
        <comment>OpenBatFileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The System Files drive letter must be one letter from A to Y.</source>
        <comment>AutoeSysDrvInvalidText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game already uses drive #DrvLtr: choose another System Files drive letter.</source>
        <comment>AutoeSysDrvInUseText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs leave these lines out, for the reason given after each. They stay stored:</source>
        <comment>AutoeLinesLeftOutText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a game requests a particular DOS version to be emulated, you can set it here.</source>
        <comment>DosVerSubText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear AUTOEXEC.BAT content</source>
        <comment>AutoeWndw3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit AUTOEXEC.BAT…</source>
        <comment>EditAutoeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version does not offer what the pages in grey set.</source>
        <comment>AutoePageNotOfferedText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoexecEditing</name>
    <message>
        <source>it would give DOS the system folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to the system folder &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names a variable the lines above do not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would have DOSBox write a file on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its drive command, CONFIG or SET runs behind IF, CALL, FOR or a pipe, or after a label a GOTO can return to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it reaches DOSBox&apos;s own drive %1: or one of its drive programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox would read it as the start of another section of its configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would have DOSBox take a folder or file of this computer for a setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would give DOS &quot;%1&quot;, which no game needs: the emulator&apos;s settings, the caches, the desktop session&apos;s files or shared memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to &quot;%2&quot;, which no game needs: the emulator&apos;s settings, the caches, the desktop session&apos;s files or shared memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would give DOS &quot;%1&quot;, which is none of the game&apos;s own folders or disk images: choose it on a drive page instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names &quot;%2&quot;, which is no CD track beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (MM-DD-YYYY, %1-%2-%3)</source>
        <comment>the order DOS&apos;s DATE command takes: month, day, year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would give DOS your home folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to your home folder &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would give DOS Morvalinth&apos;s data folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to Morvalinth&apos;s data folder &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would give DOS a game&apos;s profile folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to a game&apos;s profile folder &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would give DOS the system file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to the system file &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than any cue sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no disk image of the kind the line mounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not chosen for this game: choose it on one of its drive pages to give it to DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox reads only the first %1 characters of a line, and would run it cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a character that looks like a blank or shows nothing (%1), which DOS reads as other letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PATH text &quot;%1&quot; holds a character that looks like a blank or shows nothing (%2), which DOS reads as other letters: DOS finds no program in the folder it stands in. Type a plain blank in its place, or take the character out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoexecEditorDialog</name>
    <message>
        <source>Only the first %1 of the %2 pasted lines were taken: a game holds no more AUTOEXEC lines.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoiceCaptions</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serialmouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>The program &quot;%1&quot; was not started: DOS cannot reach it by any name. Rename the file to a DOS name of up to eight letters and an extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS cannot change into the folder &quot;%1&quot;: it has no short name DOSBox can take. Mount the game folder itself as drive C, or rename the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The [autoexec] section is too long for DOSBox, which may stop at start with &quot;Autoexec.bat file overflow&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator keeps a drive of its own on %1:, so its system files stay on Z:.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1: holds the Toolbox, so the system files stay on drive Z: for this run. Choose another letter for them in the AUTOEXEC editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1: is one of the game&apos;s drives, so the system files stay on drive Z: for this run. Choose another letter for them in the AUTOEXEC editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: a file of the game could answer its command in place of DOSBox&apos;s own program (a MOUNT.BAT in the folder DOS is in answers &quot;mount&quot;), so secure mode goes on before it, and secure mode refuses drive commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: secure mode, which the preferences switch on before the game&apos;s own lines, refuses drive commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it comes after the game&apos;s own lines have started a program, where secure mode refuses drive commands. Move it before them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server name &quot;%1&quot; of serial port %2 holds blanks, which DOSBox cannot take; the port is set up without a server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no usable profile name: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own configuration file could not be copied, so it was not replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every line could be given to DOSBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DOSBox configuration file could not be written, so DOSBox was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name: the game runs in its own &quot;%1&quot; translation, not in the text of the language file &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name (%1), and never a language file itself: the game runs in English, not in the text of the language file &quot;%2&quot;. A file named after one of them, such as &quot;de.lng&quot;, gives Staging&apos;s own translation of that language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port %1 was switched off for this run: &quot;%2&quot; is no serial device of this computer (a device under /dev such as ttyS0 or ttyUSB0). Choose the device again in the port&apos;s options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name: the game runs in its own &quot;%1&quot; translation. The language file &quot;%2&quot; is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language file &quot;%2&quot; is not there, and DOSBox Staging reads only its own translations, by their language name (%1): the game runs in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; is not there: DOSBox runs in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run gets some settings otherwise than they are set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it is longer than the %2 characters of a line that DOSBox reads, and DOSBox would run it cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language file &quot;%2&quot; is not there, and DOSBox Staging reads only its own translations, by their language name (%1): the game runs in its own &quot;%3&quot; translation, the one of the system&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name (%1), and never a language file itself: the game runs in its own &quot;%3&quot; translation, the one of the system&apos;s language, not in the text of the language file &quot;%2&quot;. A file named after one of them, such as &quot;de.lng&quot;, gives Staging&apos;s own translation of that language.</source>
        <translation></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it holds a character that looks like a blank or shows nothing (%2), which DOS reads as other letters. Type a plain blank in its place, or take the character out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server name &quot;%1&quot; of serial port %2 holds a character that looks like a blank or shows nothing (%3), which DOSBox reads as other letters: the port finds no such server. Type the name again without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; mounts no drive: drive %2: is mounted already when it runs, and DOSBox mounts no drive over another, so %2: stays as it was. Give the line a free letter, or choose its folder or image for %2: on the game&apos;s drive pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; lets go of drive %2:, which the game&apos;s program is started from, so DOSBox finds nothing to start there. Take the line out; to give %2: another folder or image, choose it on the game&apos;s drive pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1: is mounted by one of the game&apos;s own lines, so the system files stay on drive Z: for this run. Choose another letter for them in the AUTOEXEC editor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentViewers</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[The file is longer than 4&#xa0;MB: only its beginning is shown.]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountSerModule</name>
    <message>
        <source>Count Serial Ports</source>
        <comment>CountSerTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of serial ports of this computer:</source>
        <comment>CountSerDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <comment>CountText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Number	</source>
        <comment>CountPortNmbrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Name</source>
        <comment>CountPortNameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial ports has been found</source>
        <comment>CountNonfoundText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are the serial ports of this computer that a real port can use.</source>
        <comment>CountSubText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CpuTexts</name>
    <message>
        <source>Please select a CPU core for game &apos;#GameTitle&apos;:</source>
        <comment>CpuCoreSubTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Auto&apos; will switch to dynamic if available and appropriate.</source>
        <comment>CpuCoreSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a CPU type to be emulated:</source>
        <comment>CpuTypeSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU type options…</source>
        <comment>CpuPushBtnTypeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Priority level:</source>
        <comment>PriorityTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active priority:</source>
        <comment>CpuPriority0Subtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive priority:</source>
        <comment>CpuPriority1SubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU cycles:</source>
        <comment>CpuCyclingTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced CPU settings…</source>
        <comment>SetAdvancedCPUText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set more optional parameters.</source>
        <comment>SetAdvancedCPUSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set custom value…</source>
        <comment>CpuCyclValueSetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set cycles up/down values…</source>
        <comment>CpuCyclUpDownText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>CpuCyclAutoText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>CpuCoreDynamicText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>CpuCoreNormalText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>CpuCoreSimpleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <comment>CpuCyclMaxText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom value</source>
        <comment>CpuCyclValueText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles up:</source>
        <comment>CyclesUpText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles down:</source>
        <comment>CyclesDownText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values smaller than 100 will be percentage.</source>
        <comment>CyclesUpDownText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a whole number from 1 to 9999.</source>
        <comment>cycleStepInvalidText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit</source>
        <comment>LimitText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real mode game default setting</source>
        <comment>SetAdvancedRealsubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage protected mode game default settings, including an up-to limit in amount of cycles.</source>
        <comment>SetAdvancedPModeSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected mode game default setting</source>
        <comment>ProtectedModeDefaultText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles switching values:</source>
        <comment>CyclesSwitchingText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Type:</source>
        <comment>CpuTypeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#CPU prefetch</source>
        <comment>CpuTypeNmbrPrefetchText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#CPU</source>
        <comment>CpuTypeNmbrPlainText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#CPU slow</source>
        <comment>CpuTypeNmbrSlowText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow options include some protected mode checks not needed for most games.</source>
        <comment>CPUSlowSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <comment>CpuCyclValueShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1,000 to maximum value…</source>
        <comment>CpuCyclAddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will subtract 1,000 from the maximum offered cycles of this game.</source>
        <comment>PrefsCpuCycleValueDownDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reduce the maximum offered amount of cycles of this game?</source>
        <comment>PrefsCpuCycleValueDownTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to increase the maximum offered amount of cycles of this game?</source>
        <comment>PrefsCpuCycleValuePlusTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will add 1,000 to the maximum offered cycles of this game.</source>
        <comment>PrefsCpuCycleValuePlusDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, to set it too low is not recommended. This action should be cancelled.</source>
        <comment>PrefsCpuValueWarnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <comment>CpuDelimiterSignText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This CPU type setting doesn&apos;t offer further options. </source>
        <comment>CpuTypeSubNoFurtherText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Weitek Coprocessor</source>
        <comment>CpuWeitekCbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulate the Weitek coprocessor. Has effect if cputype=386 or 486.</source>
        <comment>CpuWeitekDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cycles=auto and cycles=max settings can be parameterized to have different startup defaults. Whether the game in this profile is a protected-mode game or a real-mode game, the matching setting applies to it:</source>
        <comment>SetAdvancedDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox versions before 0.73 do not support CPU type settings.</source>
        <comment>CpuTypeSubNotSupportedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version does not offer the 386 type shown in grey.</source>
        <comment>CpuType386NotOfferedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With cycles=max a real-mode game runs as fast as it can: it takes no count of its own.</source>
        <comment>CyclesMaxNoRealModeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version offers only the slow type of this processor.</source>
        <comment>CpuTypeOnlySlowText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU type</source>
        <comment>CpuTypeWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced CPU settings for &apos;#GameTitle&apos;</source>
        <comment>AdvancedCPUTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum offered cycles</source>
        <comment>PrefsCpuCycleValueWndwTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU cycle steps</source>
        <comment>CpuCyclUpDownTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By pressing the keyboard shortcuts #SlowerKey and #FasterKey, the CPU cycle amount will be changed by the values given here.</source>
        <comment>CpuCyclUpDownDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-Minus</source>
        <comment>CpuCyclDownKeyDosboxXText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-Plus</source>
        <comment>CpuCyclUpKeyDosboxXText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayReach</name>
    <message>
        <source>Morvalinth cannot show its window: no display is named to show it on. Start it on a desktop, or name its display in DISPLAY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth cannot show its window: the display &quot;%1&quot; cannot be reached. It has ended, or it does not let this program in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth cannot show its window: the Wayland display &quot;%1&quot; cannot be reached. It has ended, or it does not let this program in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Displaytexts</name>
    <message>
        <source>The emulator cannot show a PC-98 machine with the TrueType font output; it gets the %1 output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set scaler type…</source>
        <comment>SetscalertypeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render options</source>
        <comment>GraphicRenderTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include language file</source>
        <comment>UseLangText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen resolution options:</source>
        <comment>GraphicsScreenResTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When in fullscreen mode, use double buffering</source>
        <comment>DoublebufferText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Correction</source>
        <comment>AspectText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Correction should DOSBox force to fill the resolution you&apos;ve selected before.</source>
        <comment>AspectSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version does not offer CGA RGB, Composite or Composite 2.</source>
        <comment>CgaColourModesNotOfferedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in fullscreen mode</source>
        <comment>FullResTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in windowed mode</source>
        <comment>FensterResTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set screen resolution</source>
        <comment>GraphicsSetScreenResText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force using this scaler</source>
        <comment>ForceScalerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set scaler type to default</source>
        <comment>SetScalerdefaulttext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If selected, original screen size will be shown.</source>
        <comment>SetScalerSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which scaler type is available depends on both the current DOSBox version and the render method selected.</source>
        <comment>SetScalerSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#SetScalerType4xText is available to DOSBox-X only.</source>
        <comment>SetScalerSubtext3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original size</source>
        <comment>SetScalerTypeNoneText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 2x</source>
        <comment>SetScalerType2xText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 3x</source>
        <comment>SetScalerType3xText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger</source>
        <comment>SetScalerType4xText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select windowed mode settings:</source>
        <comment>FensterResText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &apos;#GameTitle&apos; in fullscreen mode.</source>
        <comment>FullResSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &apos;#GameTitle&apos; in a window.</source>
        <comment>FensterResSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As game will request</source>
        <comment>DisplayOriginalText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Fullresolution=original</source>
        <comment>FullOriginalSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current display setting</source>
        <comment>FullCurrentText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to DOSBox as:</source>
        <comment>FullCurrentText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a fixed value</source>
        <comment>DisplayFixedValueText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Fullresolution=</source>
        <comment>FullCurrentSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Windowresolution=original</source>
        <comment>FensterOriginalSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit into current display setting</source>
        <comment>FensterCurrentText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Windowresolution=</source>
        <comment>FensterCurrentSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set resolution for windowed mode…</source>
        <comment>FensterResSetResolutionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox in fullscreen mode.</source>
        <comment>FullResTitleText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox in windowed mode.</source>
        <comment>FensterResTitleText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired resolution for &apos;#GameTitle&apos;:</source>
        <comment>DisplayResSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output render method:</source>
        <comment>RenderMethodtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderer:</source>
        <comment>SDl2RendererText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The renderer option is only available with Output Texture or Texturenb selected.</source>
        <comment>SDl2RendererDescrText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a GLShader value for OpenGL output:</source>
        <comment>GlShaderDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the value &quot;none&quot; to disable the GLShader.</source>
        <comment>GlShaderSubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not use renderer Metal (or auto) with the output Texture. Otherwise, the output is distorted (the prompt is black).</source>
        <comment>SDl2RendererDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set GLShader…</source>
        <comment>GlShaderBtnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scaler type</source>
        <comment>ScalertypeText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you select a magnification, mark a scaler type from the list below:</source>
        <comment>SelectScalerTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <comment>FensterCurrentSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panels &amp;&amp; menu bar</source>
        <comment>FensterCurrentSubtext3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a GLShader value for OpenGL output. The output chosen, #Output, draws without one: the value takes effect once an OpenGL output is chosen.</source>
        <comment>GlShaderOtherOutputText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re about to reset the window resolution.</source>
        <comment>FensterResetTitletext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re about to reset the fullscreen resolution.</source>
        <comment>FullResetTitletext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the window resolution to 640 x 480 pixels.</source>
        <comment>FensterResetDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the fullscreen resolution to 640 x 480 pixels.</source>
        <comment>FullResetDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fullscreen mode settings:</source>
        <comment>FullresText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fullscreen resolution…</source>
        <comment>FullResSetResolutionText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentHandOver</name>
    <message>
        <source>These documents cannot be opened: their names are not written in the system&apos;s character encoding (UTF-8), so the program cannot name them to the system again. Rename them (a file manager can), then open them once more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveFolderChoice</name>
    <message>
        <source>DOSBox cannot mount a path that holds a double quote (&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox cannot mount a path that holds a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot; that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrivePage</name>
    <message>
        <source>Eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Drivestexts</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a disk image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; has more than %2 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floppy Drive A:</source>
        <comment>DriveAtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Drive C:</source>
        <comment>DriveCtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Drive D:</source>
        <comment>DriveDtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floppy disk</source>
        <comment>TypeFloppyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-ROM</source>
        <comment>TypeCdromText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floppy</source>
        <comment>TypeFloppyTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD</source>
        <comment>TypeCdromTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount this folder as Drive C: of game &apos;#GameTitle&apos;:</source>
        <comment>DriveFldrCTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount folders as CD-ROM for game &apos;#GameTitle&apos;:</source>
        <comment>DriveFldrCdTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder on your hard disk or a real CD-ROM medium inserted.</source>
        <comment>DriveFldrCdSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-ROMs can be set to use Low-Level SDL support, optionally.</source>
        <comment>DriveFldrCdSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to emulated Floppy drive A:</source>
        <comment>DriveAsubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to emulated hard disk drive D:</source>
        <comment>Drivedsubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder as Drive C:</source>
        <comment>DriveCsubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or:</source>
        <comment>DriveCsubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder as Drive &apos;C:&apos;, with no game to be executed.</source>
        <comment>DriveCNoGameSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Hard Disk Drive</source>
        <comment>DriveCNoText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Until now, no folder has been defined to be drive C:)</source>
        <comment>NoDriveCselectedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Drive A:</source>
        <comment>Labeldriveatext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Drive C:</source>
        <comment>Labeldrivectext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Drive D:</source>
        <comment>Labeldrivedtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label CD drive:</source>
        <comment>labelcddrivetext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to corresponding overlay drive:</source>
        <comment>DrivePathtoOverlayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The overlay drive stores changes made while running DOSBox, while the original folder remains unchanged.</source>
        <comment>DrivePathtoOverlaySubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder will be mounted.</source>
        <comment>DriveNoFldrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item will be mounted to this drive letter.</source>
        <comment>DriveNoTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To mount a folder to this drive, mark the folder icon above and select a folder to be mounted from there. </source>
        <comment>DriveNoSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To mount a disk image to this drive, activate &apos;#TbDriveImgText&apos; to add disk images to the drives list.</source>
        <comment>DriveNoSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to Drive C:</source>
        <comment>DrivesPathtoCtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder as Drive A:</source>
        <comment>DriveAselFolderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder as Drive C:</source>
        <comment>DriveCselFolderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder as Drive D:</source>
        <comment>DriveDselFolderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder as CD-ROM drive:</source>
        <comment>DriveCDselFolderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floppy drive images to mount for &apos;#GameTitle&apos;:</source>
        <comment>ImgMntTitleFddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk drive images to mount for &apos;#GameTitle&apos;:</source>
        <comment>ImgMntTitleHddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-ROM images to mount for &apos;#GameTitle&apos;:</source>
        <comment>ImgMntTitleCdText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder containing #DrvType images:</source>
        <comment>DrivePathtoimgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image as drive</source>
        <comment>TbDriveImgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot DOSBox from this disk image</source>
        <comment>ImgBootText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several floppy disks are only supported in combination with the &apos;boot&apos; command.</source>
        <comment>DriveA_MultifloppyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount empty disk image as floppy drive</source>
        <comment>MntEmptyFloppyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will mount a drive with no media inserted.</source>
        <comment>MntEmptyFloppyDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size parameters:</source>
        <comment>SizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set -size parameters…</source>
        <comment>SetSizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the size of the drive, where drivesize is of the form &quot;bps,spc,tcl,fcl&quot;:</source>
        <comment>SetSizeSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bps: bytes per sector, by default 512 for regular drives and 2048 for CD-ROM drives</source>
        <comment>SetsizeSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spc: sectors per cluster, usually between 1 and 127</source>
        <comment>SetsizeSubtext3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size parameters to default</source>
        <comment>ResetSizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free size on disk:</source>
        <comment>FreeSizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the emulated freesize amount.</source>
        <comment>FreeSizeSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set -freesize parameter…</source>
        <comment>FreesizeBvlText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set free size to default</source>
        <comment>ResetFreesizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system</source>
        <comment>FileSystemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>NoneFsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you choose &apos;#NoneFsText&apos;, the image will be mounted by drive number, overriding the drive letter.</source>
        <comment>NoneFsSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive number:</source>
        <comment>DrvNmbrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set file system settings to default</source>
        <comment>ResetFilesystemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount the system&apos;s RAM disk as</source>
        <comment>DriveMntRamDiskText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RAM disk…</source>
        <comment>SetRamDriveMenuitemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount the RAM disk to &apos;#GameTitle&apos;?</source>
        <comment>SetRamdriveTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount the RAM disk as well?</source>
        <comment>SetRamdriveTitle0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature will mount the system&apos;s RAM disk (a memory volume) as drive in DOSBox.</source>
        <comment>SetRamdriveTitleSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;ve already set other CD-ROMs in the Drives section, be aware that DOSBox supports multiple CD-ROMs in continuous order only.</source>
        <comment>DriveMntRamdiskDescrCDText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently, no CD-ROM drive has been set.</source>
        <comment>DriveMntRamdiskDescrCDText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-ROM drives already in use are: #CdStr</source>
        <comment>DriveMntRamdiskDescrCDText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the time Morvalinth has been started, a RAM disk was available. Currently, it seems the RAM disk has been ejected now.</source>
        <comment>DriveMntRamdiskDescrNotavailableText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RAM disk options…</source>
        <comment>DrvMntRamdiskBtnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount Morvalinth Toolbox at game start</source>
        <comment>MountToolboxText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivated, because it will be started from Toolbox.</source>
        <comment>MountToolbGameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbox drive settings…</source>
        <comment>SetToolbDriveMenuitemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count CD/DVD drives…</source>
        <comment>CountCDText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox will count your CD/DVD drives now. In case you&apos;ve connected more than one CD/DVD drive to your computer and there are plans to run your game with real CD inserted, put the CD into your preferred drive and click &apos;#CountCdRunCmndText&apos; to let DOSBox count your CD/DVD drives now. After counting the CD/DVD drives, you&apos;ll know which &apos;-usecd&apos; parameter value belongs to your preferred CD/DVD drive.</source>
        <comment>CountCdPreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When DOSBox runs the count command, the resulting number listed on the left is the number which should be selected at &apos;#DriveLowLevelText&apos;.</source>
        <comment>CountCdExplanationText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start DOSBox to count CD/DVD drives now</source>
        <comment>CountCdRunCmndText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox and count CD/DVD drives…</source>
        <comment>CountCDTooltipText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Level SDL support</source>
        <comment>DriveLowLevelText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which number to choose?…</source>
        <comment>DriveLowLevelBtntext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floppy settings</source>
        <comment>DrivesMenuFloppyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD settings</source>
        <comment>DrivesMenuHddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for user&apos;s keystroke after executing mount commands</source>
        <comment>AddPauseAfterMountText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A CD drive D: already has been set.</source>
        <comment>DrivesHddDErrTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To set a Hard Disk drive D: instead of, please remove the CD drive first.</source>
        <comment>DrivesHddDErrDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type one letter from A to Z as the drive letter of the RAM disk.</source>
        <comment>RamDiskLetterText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive #DrvLtr is used already by a drive of this game or by the Toolbox. Please choose another drive letter for the RAM disk.</source>
        <comment>RamDiskLetterUsedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk</source>
        <comment>TypeHardDiskText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tcl: total clusters, between 1 and 65535</source>
        <comment>SetsizeSubtext4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fcl: total free clusters, between 0 and tcl</source>
        <comment>SetsizeSubtext5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drive R:</source>
        <comment>DriveMntRamDiskAsRText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another drive</source>
        <comment>DriveMntRamDiskOtherText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <comment>DriveMntRamdiskAsLetterText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usually, floppy drives are connected to drive letters A: or B:, so it&apos;s recommended to set the drive letter appropriate.</source>
        <comment>DriveMntRamdiskDescrFloppyText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be aware: in Drives section, a floppy drive A: has been set already.</source>
        <comment>DriveMntRamdiskDescrFloppyText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounting the RAM disk as a hard disk drive should be the best selection available, which doesn&apos;t require some special hints to follow.</source>
        <comment>DriveMntRamdiskDescrHddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will mount a Toolbox folder as drive #MntToolbAsDrv in DOSBox.</source>
        <comment>MountToolbSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-ROM settings</source>
        <comment>DrivesMenuCdText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List mount commands</source>
        <comment>ListMntMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View configuration file</source>
        <comment>ListConfMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mount commands</source>
        <comment>TestMntMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not mount a boot drive in DOSBox!</source>
        <comment>WarnBootDriveMsg1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drives</source>
        <comment>DrivesMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Driv.</source>
        <comment>DrivesMenuTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;raphics</source>
        <comment>GraphicsMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;r.</source>
        <comment>GraphicsMenuTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount this folder as Drive #DrvLtr of game &apos;#GameTitle&apos;:</source>
        <comment>DriveFldrOtherTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version mounts no overlay drives: the game writes into the original folder.</source>
        <comment>DriveOverlayNotOfferedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no copy of the Toolbox in the data folder to mount: copy it there first, from the File menu or with the button under the Toolbox list.</source>
        <comment>MountToolbNoCopyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image file to add</source>
        <comment>SelimgFileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action is cancelled.</source>
        <comment>WarnBootDriveMsg2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no disk image &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no disk image this drive takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter D: is not free: drive D: is a hard disk.</source>
        <comment>CdLetterHardDiskText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not free until the CD drive just before mounts a disk image: #DrvLtrs</source>
        <comment>CdLetterNoImageText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an overlay folder</source>
        <comment>DriveSelOverlayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive size for &apos;#GameTitle&apos;</source>
        <comment>SetSizeTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system settings</source>
        <comment>FileSystemTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM disk for &apos;#GameTitle&apos;</source>
        <comment>RamDiskWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM disk</source>
        <comment>RamDiskWindowTitle0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder as CD-ROM drive</source>
        <comment>DriveCDselFolderTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no floppy image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no hard-disk image.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DroppedItems</name>
    <message>
        <source>These items were not taken: they are not in a folder of this computer but on a network place or device that the file manager reaches, and DOSBox can be given only the folders and files of this computer. Copy them into a folder of this computer, then drop them from there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmulatorProcesses</name>
    <message>
        <source>Morvalinth cannot reach DOSBox&apos;s window, so it can stop DOSBox only by a signal, and what the game wrote last may be lost. To keep it, end the game in DOSBox&apos;s own window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End It in Its Window First</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>Not a DOS executable file.</source>
        <comment>NotDosProgramText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list cannot be changed now.</source>
        <comment>ListProtectedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further game can be added: the games list holds as many games as Morvalinth can keep.</source>
        <comment>NoRoomForGameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was removed, but its folder in &apos;Configurations&apos; could not be cleaned up.</source>
        <comment>ProfileCleanupFailedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no program &quot;%1&quot; that can be read.</source>
        <comment>NoProgramThereText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list was not read whole, so Morvalinth protects it from being written over and neither adds nor removes games. Restore a copy of the games list with &apos;#RestoreItem&apos;, or repair the file, then start Morvalinth again.</source>
        <comment>ListProtectedDetailText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTypeTexts</name>
    <message>
        <source>DOSBox Config File</source>
        <comment>FileTypeConfigText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Language File</source>
        <comment>FileTypeLangText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Application</source>
        <comment>FileTypePCAppText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth User&apos;s Games list</source>
        <comment>FileTypeMvGameslistText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Hard Disk Drive image</source>
        <comment>FiletypeHddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Floppy image</source>
        <comment>FileTypeFloppyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox Key Mapper File</source>
        <comment>FileTypeMapperfileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth&apos;s included Games settings</source>
        <comment>FileTypeMvToolbGameslistText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth Toolbox settings</source>
        <comment>FileTypeMvToolbAppslistText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth DOSBox settings</source>
        <comment>FileTypeDosbSettingsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox CD-ROM image</source>
        <comment>FileTypeCdText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth User&apos;s Games list</source>
        <comment>FileTypeMvGameslistText_x86</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth User&apos;s Games list</source>
        <comment>FileTypeMvGameslistText_x64</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixesModul</name>
    <message>
        <source>Mac OS X Lion broke the full-screen ability of some SDL-based applications like DOSBox.</source>
        <comment>Fix_Lion_Titletext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If fullscreen setting is found again, don&apos;t ask me again</source>
        <comment>Fix_Lion_Remembertext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me again</source>
        <comment>Fix_Lion_Remembertext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a full-screen setting is found again</source>
        <comment>FullScreenOfferChoiceText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &apos;KEYB.EXE&apos; has been removed from Morvalinth. Please check your keyboard settings now.</source>
        <comment>FixKbdMsgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, a Disk Image file has been removed from Drive C:, because Morvalinth no longer supports this setting.</source>
        <comment>RmvimageFromCMsgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the settings for </source>
        <comment>ResetSettingsTitle1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;?</source>
        <comment>ResetSettingsTitle2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By clicking &apos;OK&apos; or by pressing the Return key, the settings listed in the window will be reset to their default settings.</source>
        <comment>ResetSettingsDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to clear the AUTOEXEC lines of the entry &apos;#GameTitle&apos;?</source>
        <comment>ResetSettingsAutoeTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of the entry &apos;#GameTitle&apos;?</source>
        <comment>ResetSettingsTitleSuffix</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the settings for the </source>
        <comment>ResetSettingsTitle11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By clicking &apos;OK&apos; or by pressing the Return key, the lines in AUTOEXEC section will be deleted.</source>
        <comment>ResetSettingsAutoDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the settings of the #aSheetWndwTitle?</source>
        <comment>ResetSettingsTitle111</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the settings of the #aSheetWndwTitle?</source>
        <comment>ResetSettingsTitle112</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the Scancodes setting?</source>
        <comment>ResetScancodesTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When doing so, its setting will be set to true.</source>
        <comment>ResetScancodesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the </source>
        <comment>ResetSettingsTitle113</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &apos;autolock&apos; to false and Mouse Sensitivity to the value of 100.</source>
        <comment>ResetMouseSettingsSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the </source>
        <comment>ResetSettingsTitle114</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> settings?</source>
        <comment>ResetSettingsTitle22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> settings?</source>
        <comment>ResetSettingsTitle23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the OPL settings?</source>
        <comment>ResetSettingsTitleOplText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset this memory setting?</source>
        <comment>ResetSettingsTitleMemOneText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset these settings?</source>
        <comment>ResetSettingsTitleCommonMoreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the size parameter values?</source>
        <comment>ResetSizeParamsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the freesize parameter values?</source>
        <comment>ResetFreesizeParamsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to eject this drive?</source>
        <comment>ResetSettingsEjectTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you confirm this question, this drive will be removed from the setting.</source>
        <comment>ResetSettingsEjectText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove DOSBox from this entry?</source>
        <comment>ResetSettingsDOSbTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove DOSBox from this entry? Remember that the application DOSBox will be recognized automatically when Morvalinth starts again.</source>
        <comment>ResetSettingsDOSbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some technical reasons broke the fullscreen-ability of SDL-based applications like DOSBox, so Morvalinth can remove the fullscreen setting of all your games now. Click &apos;OK&apos; to confirm this offer, or &apos;Cancel&apos; to leave the setting as is.</source>
        <comment>Fix_Lion_Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter values will be reset to their default values.</source>
        <comment>ResetSizeParamsSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this folder from the settings?</source>
        <comment>ResetSettingsFldrRemoveText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key mapper</source>
        <comment>KeyMapperSettingsName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the settings for the real port of the entry &apos;#GameTitle&apos;?</source>
        <comment>ResetRealPortTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-screen problem</source>
        <comment>Fix_Lion_Titletext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>ResetSheetWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete games list copy</source>
        <comment>DeleteCopyWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear AUTOEXEC lines</source>
        <comment>ClearAutoexecWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject drive</source>
        <comment>EjectDriveWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove folder</source>
        <comment>RemoveFolderWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove DOSBox</source>
        <comment>RemoveEmulatorWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount commands</source>
        <comment>MountDisplayWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy DB-INFO.BAT</source>
        <comment>CopyTolbrekWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloppyCdDrivePage</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drive takes at most six images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cue sheet %1 names no track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (refused: not in the sheet&apos;s own folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (refused: missing or no plain file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (refused: no CD track&apos;s name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (refused: holds no track of its kind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than any cue sheet (more than 1&#xa0;MiB): a run leaves it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (refused: its name is not UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFilesModul</name>
    <message>
        <source>No EXE files have been found in this folder.</source>
        <comment>GameExeFileNotFoundText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOS game with:</source>
        <comment>GameExeFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readme files found:</source>
        <comment>ReadmefilesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View file</source>
        <comment>ReadmeBtnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this folder in Finder</source>
        <comment>OpenFldrinFinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this folder in the file manager</source>
        <comment>OpenFldrinFinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a game offers start parameters, they&apos;re given at the game start in the command line.</source>
        <comment>GameParamSubText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth allows up to 6 parameters, and the checkbox located left from a parameter enables you to handle it.</source>
        <comment>GameParamSubText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Configurations&apos; folder in Morvalinth&apos;s Application Support folder:</source>
        <comment>AppSprtTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Configurations&apos; folder in Morvalinth&apos;s data folder, #DataFolder:</source>
        <comment>AppSprtTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List folders marked as &apos;#ProfileDeactivatedText&apos; only</source>
        <comment>AppSprtListDeactivatedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete marked folder…</source>
        <comment>AppSprtDeleteMarkedFldrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete marked file…</source>
        <comment>AppSprtDeleteMarkedFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open marked folder in Finder</source>
        <comment>OpenMarkedFldrinFinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open marked folder in the file manager</source>
        <comment>OpenMarkedFldrinFinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (deactivated)</source>
        <comment>ProfileDeactivatedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you start a DOS game, Morvalinth will export your settings in a configuration file inside its Application Support folder. DOSBox will read the settings from there. Usually, if you don&apos;t change the Captures path manually, your captures will be saved in this folder, too.</source>
        <comment>AppSprtDescrText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you start a DOS game, Morvalinth will export your settings in a configuration file inside its data folder, #DataFolder. DOSBox will read the settings from there. Usually, if you don&apos;t change the Captures path manually, your captures will be saved in this folder, too.</source>
        <comment>AppSprtDescrText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you delete a game from the games list, its &apos;Application Support&apos; folder should also be deleted automatically, except there are some extra files (captures) stored in it. If the later is the case, the folder will get an extension mark called &apos;#ProfileDeactivatedText&apos; instead of being deleted.</source>
        <comment>AppSprtDescrText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;#File&apos; could not be opened: #Reason</source>
        <comment>ReadmeNotOpenedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no longer there.</source>
        <comment>ReadmeGoneReason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <comment>ReadmeUnreadableReason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop has no application for it.</source>
        <comment>ReadmeNoApplicationReason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open #File</source>
        <comment>ReadmeViewStr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open #File with TextEdit</source>
        <comment>ReadmeWithTextEditStr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open #File with the text editor</source>
        <comment>ReadmeWithTextEditStr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &apos;#GameTitle&apos; in Finder</source>
        <comment>ViewMenuShowGmsFldrinFndrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &apos;#GameTitle&apos; in the file manager</source>
        <comment>ViewMenuShowGmsFldrinFndrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; folder (#Name) in Finder</source>
        <comment>ViewMenuShowGmsDrvCinFinderExistsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; folder (#Name) in the file manager</source>
        <comment>ViewMenuShowGmsDrvCinFinderExistsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; in Finder</source>
        <comment>ViewMenuShowGmsDrvCinFinderNoneText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; in the file manager</source>
        <comment>ViewMenuShowGmsDrvCinFinderNoneText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the game documentation to learn about its start parameters.</source>
        <comment>GameParamSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A parameter begins either with a slash symbol (&apos;/&apos;) or a minus sign (&quot;-&quot;), and multiple ones are separated by the space char.</source>
        <comment>GameParamSubtext3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount commands for &apos;#GameTitle&apos;:</source>
        <comment>ShowMntTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In DOSBox forums, if you&apos;ve been asked for your mount commands, just copy these lines to the forum:</source>
        <comment>ShowMntSubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In DOSBox forums, if you&apos;ve been asked for your config file content, just copy these lines to the forum:</source>
        <comment>ShowConfSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file may include some useful information on how to use the game it belongs to.</source>
        <comment>ShowReadmeGamesubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to open file…</source>
        <comment>ShowlngstdText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing Config File </source>
        <comment>ShowConfFileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the folder &apos;#SelectedRowIndex&apos;?</source>
        <comment>AppSprtDeleteMarkedFldrTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the file &apos;#SelectedRowIndex&apos;?</source>
        <comment>AppSprtDeleteMarkedFileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to try to open the file &apos;#SelectedRowIndex&apos;?</source>
        <comment>AppSprtLaunchMarkedFileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to keep the file, you may copy it to your Documents folder before removing it from inside the &apos;Application Support&apos; folder.</source>
        <comment>AppSprtDescrText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to keep the file, you may copy it to your Documents folder before removing it from inside the data folder.</source>
        <comment>AppSprtDescrText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do so, click the button &apos;#OpenMarkedFldrinFinderText&apos; first.</source>
        <comment>AppSprtDescrText5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t delete folders which still contain some files.</source>
        <comment>AppSprtDelSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system tries to open the file now, by using its default application.</source>
        <comment>AppSprtLaunchMarkedFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If no default application is known, the system will ask you to choose one.</source>
        <comment>AppSprtLaunchMarkedFileSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a DOS executable file to run the game with:</source>
        <comment>SelectDosExeFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you delete a game from the games list, its folder in &apos;Configurations&apos; should also be deleted automatically, unless some extra files (captures) are stored in it. If the latter is the case, the folder will get an extension mark called &apos;#ProfileDeactivatedText&apos; instead of being deleted.</source>
        <comment>AppSprtDescrText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is safe to delete the subfolders of the &apos;Configurations&apos; folder, because Morvalinth simply re-creates them if necessary.</source>
        <comment>AppSprtDescrText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit game parameters…</source>
        <comment>GameParameterSetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the game executable file (*.bat, *.com, *.exe):</source>
        <comment>RunGameSubtextStr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add parameters to the game executable file:</source>
        <comment>RunGameParamsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s program #GameExeFile is missing from this folder.</source>
        <comment>GameExeFileMissingText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only an empty folder can be deleted here: delete the files in it first.</source>
        <comment>AppSprtFolderNotEmptyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file of &apos;#GameTitle&apos;</source>
        <comment>ShowConfTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game parameters</source>
        <comment>RunGameParamsWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readme file &apos;#PopupText</source>
        <comment>ShowReadmefileTitletext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; of &apos;#GameTitle&apos;</source>
        <comment>ShowReadmefileTitletext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language file </source>
        <comment>ShowLngfileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete folder</source>
        <comment>AppSprtDeleteFolderWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file</source>
        <comment>AppSprtDeleteFileWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <comment>AppSprtOpenFileWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFolderFiles</name>
    <message>
        <source>Not listed, as their names are not written in the system&apos;s character encoding (UTF-8); rename them (a file manager can) to choose them: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looked in the folder again at %1: the same programs and readme files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looked in the folder again at %1: other programs or readme files found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameInfoModul</name>
    <message>
        <source>Game title</source>
        <comment>GameTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a game genre for this game entry:</source>
        <comment>GameInfoGenreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a description:</source>
        <comment>GameInfoDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a title for this game entry:</source>
        <comment>GameInfoEnterTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an *.ICO file to be displayed:</source>
        <comment>IcoWndwTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>IcoWndwIconText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IcoWndwFNameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <comment>GameGenre0Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <comment>GameGenre1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Action</source>
        <comment>GameGenre2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Game</source>
        <comment>GameGenre3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Adventure</source>
        <comment>GameGenre4Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Adventure</source>
        <comment>GameGenre5Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action/Adventure</source>
        <comment>GameGenre6Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Person Shooter (FPS)</source>
        <comment>GameGenre7Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racing Game</source>
        <comment>GameGenre8Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Game</source>
        <comment>GameGenre9Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulation Application</source>
        <comment>GameGenre10Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy (turn-based) </source>
        <comment>GameGenre11Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy (board)</source>
        <comment>GameGenre12Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy (real-time)</source>
        <comment>GameGenre13Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Application</source>
        <comment>GameGenre14Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All genres</source>
        <comment>GameGenreAllText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre to be listed:</source>
        <comment>GameGenreToBeLstdText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <comment>GameGenreShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <comment>GameIconText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher</source>
        <comment>GamePublisherText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer</source>
        <comment>GameDeveloperText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <comment>GameYearText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a favorited game</source>
        <comment>GameFavText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit description…</source>
        <comment>EditDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSGame1</source>
        <comment>GameTitleNullText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List favorited games only</source>
        <comment>ListMenuFavsOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List not only favorites</source>
        <comment>ListMenuNotFavsOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games supplied with *.Ico only</source>
        <comment>ListmenuIcosOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not only games supplied with *.Ico</source>
        <comment>ListMenuNotIcosOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>ViewText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>ViewTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game icon</source>
        <comment>IcoWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game info for &apos;#GameTitle&apos;</source>
        <comment>GameinfoTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameInfoPage</name>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesListCopies</name>
    <message>
        <source>A copy of the games list exists already. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored games list does not know these profile folders. Do you want to keep them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a copy of the games list; nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; could not be read whole; your games list is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; holds no games; your games list is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your games list could not be kept aside before the restore, so it was not replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a copy file of the Games List; it was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; could not be deleted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every name to keep it under is taken: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list it replaced is kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing takes away the configuration files Morvalinth made in them and the key mapper settings saved there. A folder that holds anything else (captures, saved games) keeps it and is marked as deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesListReader</name>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its first line does not hold the format revision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ends before the number of games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its second line does not hold a number of games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ends within the settings of a game (line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 should hold a number (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds fewer games than its second line says (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It goes on after the last game its second line allows (line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds more games than the program can take (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is far too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read to its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list could not be read completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s) before that point have been read. The games list will not be saved while the program runs, so that the file stays as it is.</source>
        <translation>
            <numerusform>%Ln game before that point has been read. The games list will not be saved while the program runs, so that the file stays as it is.</numerusform>
            <numerusform>%Ln games before that point have been read. The games list will not be saved while the program runs, so that the file stays as it is.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GamesListWriter</name>
    <message>
        <source>A text of &quot;%1&quot; is too long for the games list: a line of the file may hold %2 bytes at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was not saved, so that the next start can read it; the file on the disk stays as it was. Shorten the text (a description line, say), and the list is saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list on the disk has changed since Morvalinth read or saved it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has put a list there, a backup restored perhaps. Read that list, and the changes of this session since its last save are dropped; or keep this session&apos;s list, and the list on the disk is kept beside it as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the List on the Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep This Session&apos;s List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list was not saved: the list another program put on the disk could not be kept beside it, and it is not written over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list on the disk could not be kept aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlideModul</name>
    <message>
        <source>Set glide options…</source>
        <comment>SetGlideOptionsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are the glide settings offered by the &apos;#AppName&apos; application.</source>
        <comment>GlideAppDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Glide</source>
        <comment>GlideChbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFB Access:</source>
        <comment>GlideLfbAccessText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrPort:</source>
        <comment>GlideGrPortTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O port to use for host communication.</source>
        <comment>GlideGrPortDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3dfx splash screen</source>
        <comment>GlideShowSplashScrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glide support is only available to the &apos;#UsersGames&apos; category list.</source>
        <comment>GlideUsrGmsOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the glide settings?</source>
        <comment>GlideAbouttoResetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glide support is available for &apos;DOSBox Glide Wrapper&apos;, &apos;DOSBox Love&apos; and &apos;DOSBox-X&apos;.</source>
        <comment>GlideNotYetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glide settings for &apos;#GameTitle&apos;</source>
        <comment>GlideTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsModul</name>
    <message>
        <source>Amount of frames to skip…</source>
        <comment>Frameskip_TbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video memory options</source>
        <comment>MachineVmemOptionsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further VGA options…</source>
        <comment>MachineVgaDbxOptionsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further CGA options…</source>
        <comment>MachineCgaDbxOptionsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;#Machine&apos; does not offer further settings.</source>
        <comment>GraphicsModeSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;#Machine&apos; is not supported on this DOSBox version.</source>
        <comment>GraphicsModeNotSupportedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Mach machine mode:</source>
        <comment>GraphicsMachineText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While DOSBox is running, use Alt-(#OptionKey)-F11 to cycle through white,#Chr(13)#amber, and green monochrome color.</source>
        <comment>HerculesSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a PC-98 type:</source>
        <comment>PC98Subtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the amount of frames to skip:</source>
        <comment>FrameskipTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames to skip:</source>
        <comment>FrameskipText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the number of frames to skip (the higher the frameskip rate, the more comic strip-styled the gameplay is, but on the other hand the gaming speed will be increased then).</source>
        <comment>FrameskipSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set frameskip to default</source>
        <comment>FrameskipToDefaultText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Machine options</source>
        <comment>MachineOptionsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines whether or not to emulate CGA snow in 80x25 text mode.</source>
        <comment>CGASnowDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video memory amount:</source>
        <comment>MachineVmemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic value</source>
        <comment>MachVMemSubMinus1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>MachVMemAutoValueText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>512k (800x600 at 256 colors)</source>
        <comment>MachVMemSub0Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024x768 at 256 colors, 800x600 at 64k colors</source>
        <comment>MachVMemSub1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1600x1200 at 64k colors, 1024x768 at 16M colors</source>
        <comment>MachVMemSub3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 1600x1200 at 16M colors</source>
        <comment>MachVMemSub4Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O delay:</source>
        <comment>MachVmemDelayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>MachVMemDefaultText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>MachVMemDisabledText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override the size of the VGA BIOS (normally 32KB in compatible or 12KB in non-compatible).</source>
        <comment>VgaDbxBiosOvrrDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable VGA resize delay</source>
        <comment>VgaDbxEnableVgaResizeDelayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the DOS game you are running relies on certain VGA raster tricks that affect active display area, enable this option.
This adds a delay between VGA mode changes and window updates. It also means that if you are capturing video that your capture will also show a few garbled frames at any point mode changes occur, which is why this option is disabled by default.</source>
        <comment>VgaDbxEnableVgaDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize only on VGA active display width increase</source>
        <comment>VgaDbxResizeOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to the Display End register of the CRTC do not cause to resize its window IF the value written is less than the current value. If the DOSBox window rapidly changes size, try setting this option.</source>
        <comment>VgaDbxResizeOnlyDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA palette update on full load only</source>
        <comment>VgaDbxFullLoadText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If set, all three bytes of the palette entry must be loaded before taking the color, which is fairly typical SVGA behavior. If not set, partial changes are allowed.</source>
        <comment>VgaDbxFullLoadDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These options are available in DOSBox-X only.</source>
        <comment>VgaDbxNotAvailableText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics mode (&apos;machine&apos;)</source>
        <comment>GraphicsModeMachineText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the frameskip rate of game entry &apos;#GameTitle&apos;?</source>
        <comment>FrameskipResetTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will set the frameskip rate to a value of 10.</source>
        <comment>FrameskipResetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics settings</source>
        <comment>GraphicSettingsMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a graphics mode to be used for &apos;#GameTitle&apos;.</source>
        <comment>GraphicsModeWndwSubtitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1600x1200 at 256 colors, 1024x768 at 64k colors, 640x480 at 16M colors</source>
        <comment>MachVMemSub2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA memory I/O delay in nanoseconds. Set a delay if a game needs slower VGA memory to work properly; a game that is not sensitive to the speed of VGA memory runs the same with any delay.</source>
        <comment>MachVMemDelayHelpText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA BIOS size override:</source>
        <comment>VgaDbxBiosSizeOvrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CGA Snow</source>
        <comment>CgaSnowCheckboxText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame skip</source>
        <comment>FrameskipWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox-X VGA options</source>
        <comment>VgaDbxTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While DOSBox is running, use #HercKey to cycle through white,#Chr(13)#amber, and green monochrome color.</source>
        <comment>HerculesSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F7</source>
        <comment>HerculesKeyDosboxXText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardDiskDrivePage</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in the folder again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looked at the game folder again at %1: the same folder levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looked at the game folder again at %1: the folder levels have changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Morvalinth Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of the help page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth keeps a library of DOS games and starts each of them in DOSBox with the settings you chose for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left side shows the games included with the program, your own games, the Toolbox programs, the files of the program&apos;s data folder and the area where you drop programs, folders and disk images. The %1 menu switches between them; the Genre menu shows the games of one genre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a game, or choose %1 (the item reads %2 while no game is selected). The list of recently run games in the %3 menu starts the games you ran last. %4 starts the emulator without a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The toolbar above the right side shows the settings of the selected game: drives, display, CPU, keyboard, input devices, sound, mixer, MIDI, memory and network. Each change is kept for that game. %1 puts the settings of the page shown back to their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game&apos;s folder is mounted as drive C:. Floppy and CD-ROM drives take folders or disk images. %1 starts DOSBox with the game&apos;s drives only, so you can check them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chooses the emulator and the program&apos;s own settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Helptexts</name>
    <message>
        <source>The license of the Sound Blaster drivers for DOS and Windows&#xa0;3.x, as found in your Morvalinth Toolbox folder:</source>
        <comment>HelpSbLcSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The readme of the Sound Blaster drivers, as found in your Morvalinth Toolbox folder:</source>
        <comment>HelpSbRmSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the Readme you can find in the directory &apos;SVGAPTCH&apos; inside the Morvalinth toolbox:</source>
        <comment>HelpSVGASubtext</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDevTexts</name>
    <message>
        <source>Reset path to key mapper file</source>
        <comment>RemoveKeymapperText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load key mapper on start-up</source>
        <comment>LoadkeymapperText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous fire while button keeps pressed</source>
        <comment>JoystickContText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button wrapping at the number of emulated buttons</source>
        <comment>JoyButtonwrapText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap third with fourth axis</source>
        <comment>JoystickSwap34Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed intervals for axis</source>
        <comment>Joytimedtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate circular input to square output</source>
        <comment>JoystickCircularText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock mouse when clicked in DOSBox window</source>
        <comment>Lockmousetext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical mouse sensitivity:</source>
        <comment>MouseSensVText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal mouse sensitivity:</source>
        <comment>MouseSensHText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Mouse Sensitivity:</source>
        <comment>MouseSensitivityText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the sensitivity of the mouse</source>
        <comment>MouseSensTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <comment>MouseDeviceText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other keyboard options…</source>
        <comment>KeybOtherMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No layout</source>
        <comment>NoKbdlayoutShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox internal</source>
        <comment>KbdDbInternalShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use code page:</source>
        <comment>UseCodepText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable symbol keys (&quot;Use Scancodes&quot;)</source>
        <comment>UseScanCodesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All games has been set to &apos;#KbdLayout&apos;.</source>
        <comment>SetKbdToDefaultOKText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this to bind keyboard pressings to different keys at the start of DOSBox.</source>
        <comment>LoadKeymapperSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key mapper file path</source>
        <comment>MapperfileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to folder containing the key mapper file:</source>
        <comment>MapperfileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of key mapper file:</source>
        <comment>NameofKeymapperText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder where you want the key mapper file to be stored. This key mapper file will be created if necessary.</source>
        <comment>DlgMapperSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove the custom key mapper file path and will save the file within the Application Support folder.</source>
        <comment>RemoveKeymapperSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove the custom key mapper file path and will save the file within the data folder, #DataFolder.</source>
        <comment>RemoveKeymapperSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off the &apos;Load key mapper on start-up&apos; setting.</source>
        <comment>ResetKeymapperSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset path to key mapper file as well</source>
        <comment>RemoveKeymapperTextaswell</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a plain file name, without &apos;/&apos;, &apos;\&apos;, &apos;..&apos; or control characters.</source>
        <comment>MapperNameRefusedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If selected, the localized keyboard layout is used.</source>
        <comment>UseScanCodesSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>CodePageWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol keys</source>
        <comment>ScanCodesWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key mapper folder of &apos;#GameTitle&apos;</source>
        <comment>DlgMapperTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDevicesPage</name>
    <message>
        <source>Maps circularly restricted analogue input to squares. Try enabling this if your left analog stick can only move in a circle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Joysticktypen</name>
    <message>
        <source>None</source>
        <comment>JoystickLine0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>JoystickLine1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 axes</source>
        <comment>JoystickLine2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 axes</source>
        <comment>Joystickline3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrustmaster</source>
        <comment>Joystickline4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH Flightstick</source>
        <comment>Joystickline5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <comment>JstTabPnlBtnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lever</source>
        <comment>JstTabPnlLeverText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadzone</source>
        <comment>JstTabPnlDeadzoneText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Joystick type to use for #GameTitle:</source>
        <comment>JoystickTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First joystick</source>
        <comment>Joystick4AxeSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second joystick</source>
        <comment>Joystick4AxeSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports one joystick, first joystick used</source>
        <comment>Joystick4AxeDescr1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports one joystick, second joystick used</source>
        <comment>Joystick4AxeDescr2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuously fires as long as you keep the button pressed.</source>
        <comment>JoystickAutofireSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this function is activated, on a joystick with more than 4 button the higher physical buttons are mapped to lower logical numbers. For example, physical button 5 is mapped to logical button 1, physical button to logical button 2 etc…</source>
        <comment>JoystickButtonwrapSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the 3rd and the 4th axis. Can be useful for certain joysticks.</source>
        <comment>JoystickSwap34Subtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable timed intervals for axis. Experiment with this option, if your joystick drifts (away).</source>
        <comment>JoystickTimedSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Deadzone value:</source>
        <comment>JoystickDeadzoneTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the percentage of motion to ignore. A value of 100 turns the stick into a digital one.</source>
        <comment>JoystickDeadzoneDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadzone value:</source>
        <comment>JoystickDeadzoneSliderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the 4-axis type, select the joystick to use:</source>
        <comment>Joystick4AxeLabeltext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version does not read the Deadzone value. It is kept for the versions that do.</source>
        <comment>JoystickDeadzoneNotReadText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version does not translate circular input. The setting is kept for the versions that do.</source>
        <comment>JoystickCircularNotReadText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KbdModul</name>
    <message>
        <source>The emulator has no keyb command on a PC-98 machine; code page %1 is not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albania (No deadkeys)</source>
        <comment>KeybAlbaniaNDName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albania (Deadkeys)</source>
        <comment>KeybAlbaniaName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>KeybBeName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil (ABNT layout)</source>
        <comment>KeybBrAbntName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil (US layout)</source>
        <comment>KeybBRUSName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgaria (101-key)</source>
        <comment>KeybBGName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgaria (102-key)</source>
        <comment>KeybBG102Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada (Standard)</source>
        <comment>KeybCANstdName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada (Dual-layer)</source>
        <comment>KeybCANDLName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada (Legacy)</source>
        <comment>KeybCANLegacyName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech Republic (101-key)</source>
        <comment>KeybCZName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech Republic (Standard)</source>
        <comment>KeybCZStdName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denmark</source>
        <comment>KeybDKname</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faeroe Islands</source>
        <comment>KeybFOName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>KeybSUName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <comment>KeybFRName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France (Comma on Numeric Pad)</source>
        <comment>KeybFRCommaName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece (319)</source>
        <comment>KeybGKName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece (220)</source>
        <comment>KeybGK220Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece (101-key)</source>
        <comment>KeybGK101Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany (Standard)</source>
        <comment>KeybGRName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austria (Standard)</source>
        <comment>KeybAustriaName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany (Dual-layer)</source>
        <comment>KeybGRDLName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austria (Dual-layer)</source>
        <comment>KeybAustriaDLName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatia</source>
        <comment>KeybHRName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungary (101-key)</source>
        <comment>KeybHUName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungary (102-key)</source>
        <comment>KeybHU102Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceland (101-key)</source>
        <comment>KeybISName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceland (102-key)</source>
        <comment>KeybIS102Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>KeybITName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy (Comma on Numeric Pad)</source>
        <comment>KeybITCommaName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin America</source>
        <comment>KeybLatAmName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macedonia (FYROM)</source>
        <comment>KeybMKName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malta (48-key)</source>
        <comment>KeybMLName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malta (47-key)</source>
        <comment>KeybML47Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netherlands (102-key)</source>
        <comment>KeybNLName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norway</source>
        <comment>KeybNOName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philippines</source>
        <comment>KeybPHName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>KeybPOName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland (101-key, prog.)</source>
        <comment>KeybPLName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland (102-key)</source>
        <comment>KeybPL102Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romania (Standard)</source>
        <comment>KeybROName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romania (Qwerty)</source>
        <comment>KeybROQuertyName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Federation (Standard layout)</source>
        <comment>KeybRUName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Federation (Typewriter)</source>
        <comment>KeybRUTWName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovakia</source>
        <comment>KeybSKName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>KeybSPName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweden</source>
        <comment>KeybSVName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switzerland (French)</source>
        <comment>KeybSFName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switzerland (German)</source>
        <comment>KeybSGName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkey (Qwerty)</source>
        <comment>KeybTRQuertyName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkey (Non-Standard)</source>
        <comment>KeybTRNonStdName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <comment>KeybTMName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Kingdom (Standard)</source>
        <comment>KeybUKName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland (Standard)</source>
        <comment>KeybirlandName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Kingdom (Alternate)</source>
        <comment>KeybUKaltName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland (Alternate)</source>
        <comment>KeybIRAltName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA (Standard)</source>
        <comment>KeybUSstdName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>KeybNZName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>KeybAustralName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Africa</source>
        <comment>KeybSouthAfrName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA (International)</source>
        <comment>KeybUSintlName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA (Dvorak)</source>
        <comment>KeybUSdvName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA (Left-Hand Dvorak)</source>
        <comment>KeybUSdvlhName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA (Right-Hand Dvorak)</source>
        <comment>KeybUSdvrhName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosnia and Herzegowina</source>
        <comment>KeybBOSName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatia</source>
        <comment>KeybCroaName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenia</source>
        <comment>KeybSloName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbia and Montenegro</source>
        <comment>KeybSerbName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbia &amp; Montenegro (No deadkey)</source>
        <comment>KeybSerbNDName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set optional code page value…</source>
        <comment>KeybSetCdPgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s layout &apos;#Layout&apos; is not offered by this DOSBox version. It is kept until you choose another.</source>
        <comment>KbdLayoutNotListedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored code page #CodePage cannot be loaded by this DOSBox version with this layout. It is kept until you choose another.</source>
        <comment>KbdCodePageUnavailableText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version has no automatic layout: a game set to Auto starts with no layout.</source>
        <comment>KbdAutoNotOfferedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A layout of the list and its code page are used with &quot;#Internal&quot; only.</source>
        <comment>KbdListNeedsInternalText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KbdShortcutTexts</name>
    <message>
        <source>DOSBox Keyboard Shortcuts</source>
        <comment>ShortCutWndwTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>ShortCutWLeftText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>ShortCutWRightText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If &apos;Fn&apos; key is present on your keyboard, try to press simultaneously.</source>
        <comment>ShortCutRememberFnKeyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-Enter</source>
        <comment>ShortCutLine1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to full screen and back.</source>
        <comment>ShortcutLine1Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-Pause</source>
        <comment>ShortcutLine2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause emulation.</source>
        <comment>ShortcutLine2Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F1</source>
        <comment>ShortcutLine3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the key mapper.</source>
        <comment>ShortcutLine3Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F4</source>
        <comment>ShortcutLine4Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change between mounted disk-images. Updates directory cache for all drives!</source>
        <comment>ShortcutLine4Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-Alt-F5</source>
        <comment>ShortcutLine5Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop creating a movie of the screen. (avi video capturing)</source>
        <comment>ShortcutLine5Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F5</source>
        <comment>ShortcutLine6Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a screenshot. (png)</source>
        <comment>ShortcutLine6Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F6</source>
        <comment>ShortcutLine7Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop recording sound output to a wave file.</source>
        <comment>ShortcutLine7Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-Alt-F7</source>
        <comment>ShortcutLine8Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop recording of OPL commands.</source>
        <comment>ShortcutLine8Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-Alt-F8</source>
        <comment>ShortcutLine9Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop the recording of raw MIDI commands.</source>
        <comment>ShortcutLine9Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F7</source>
        <comment>ShortcutLine10Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease number of frames to skip.</source>
        <comment>ShortcutLine10Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F8</source>
        <comment>ShortcutLine11Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase number of frames to skip.</source>
        <comment>ShortcutLine11Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F9</source>
        <comment>ShortcutLine12Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill DOSBox.</source>
        <comment>ShortcutLine12Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F10</source>
        <comment>ShortcutLine13Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture/Release the mouse.</source>
        <comment>ShortcutLine13Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F11</source>
        <comment>ShortcutLine14Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow down emulation (Decrease DOSBox Cycles).</source>
        <comment>ShortcutLine14Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F12</source>
        <comment>ShortcutLine15Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed up emulation (Increase DOSBox Cycles).</source>
        <comment>ShortcutLine15Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-F12</source>
        <comment>ShortcutLine16Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock speed (turbo button).</source>
        <comment>ShortcutLine16Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show DOSBox keyboard shortcuts</source>
        <comment>ShortCutWndwShowText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide DOSBox keyboard shortcuts</source>
        <comment>ShortCutWndwHideText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-Enter</source>
        <comment>StagingKeys1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between full screen and window.</source>
        <comment>StagingKeys1Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-Pause</source>
        <comment>StagingKeys2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause emulation, and go on again.</source>
        <comment>StagingKeys2Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F1</source>
        <comment>StagingKeys3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the key mapper.</source>
        <comment>StagingKeys3Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F4</source>
        <comment>StagingKeys4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the mounted disk image; look for changes on all drives.</source>
        <comment>StagingKeys4Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-F5</source>
        <comment>StagingKeys5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a screenshot of the picture as shown.</source>
        <comment>StagingKeys5Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F5</source>
        <comment>StagingKeys6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a screenshot of the picture as DOS made it.</source>
        <comment>StagingKeys6Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F6</source>
        <comment>StagingKeys7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop recording sound output to a wave file.</source>
        <comment>StagingKeys7Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F7</source>
        <comment>StagingKeys8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop recording video output to a ZMBV file.</source>
        <comment>StagingKeys8Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F8</source>
        <comment>StagingKeys9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute the sound, and turn it on again.</source>
        <comment>StagingKeys9Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F9</source>
        <comment>StagingKeys10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut DOSBox Staging down.</source>
        <comment>StagingKeys10Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F10</source>
        <comment>StagingKeys11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture/Release the mouse.</source>
        <comment>StagingKeys11Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F11</source>
        <comment>StagingKeys12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow down emulation.</source>
        <comment>StagingKeys12Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F12</source>
        <comment>StagingKeys13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed up emulation.</source>
        <comment>StagingKeys13Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-F12</source>
        <comment>StagingKeys14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock speed (turbo button, fast forward).</source>
        <comment>StagingKeys14Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-F</source>
        <comment>DosboxXKeys1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to full screen and back.</source>
        <comment>DosboxXKeys1Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-Pause</source>
        <comment>DosboxXKeys2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause emulation.</source>
        <comment>DosboxXKeys2Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-M</source>
        <comment>DosboxXKeys3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the mapper editor, where keys are bound.</source>
        <comment>DosboxXKeys3Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-C</source>
        <comment>DosboxXKeys4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the configuration tool.</source>
        <comment>DosboxXKeys4Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-P</source>
        <comment>DosboxXKeys5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a screenshot.</source>
        <comment>DosboxXKeys5Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-I</source>
        <comment>DosboxXKeys6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop recording video to an AVI file.</source>
        <comment>DosboxXKeys6Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-W</source>
        <comment>DosboxXKeys7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop recording sound to a WAV file.</source>
        <comment>DosboxXKeys7Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-S</source>
        <comment>DosboxXKeys8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the state of the emulated machine.</source>
        <comment>DosboxXKeys8Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-L</source>
        <comment>DosboxXKeys9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the saved state.</source>
        <comment>DosboxXKeys9Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-Plus</source>
        <comment>DosboxXKeys10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed up emulation (more cycles).</source>
        <comment>DosboxXKeys10Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-Minus</source>
        <comment>DosboxXKeys11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow down emulation (fewer cycles).</source>
        <comment>DosboxXKeys11Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12-Escape</source>
        <comment>DosboxXKeys12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide or show the menu bar.</source>
        <comment>DosboxXKeys12Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F10</source>
        <comment>DosboxXKeys13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture/Release the mouse.</source>
        <comment>DosboxXKeys13Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-F9</source>
        <comment>DosboxXKeys14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit DOSBox-X.</source>
        <comment>DosboxXKeys14Descr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys of DOSBox-X as it starts. F12 is its host key; its Main menu chooses another (Select host key).</source>
        <comment>ShortcutsOwnerDosboxX</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys of DOSBox Staging as it starts; its key mapper changes them.</source>
        <comment>ShortcutsOwnerStaging</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys of DOSBox&#xa0;0.74 as it starts; its key mapper changes them.</source>
        <comment>ShortcutsOwnerDosbox</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>One step up</source>
        <comment>StepUpText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One step down</source>
        <comment>StepDownText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game lists</source>
        <comment>GameListsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genres</source>
        <comment>GenresText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <comment>GamesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller text</source>
        <comment>SmallerTextText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger text</source>
        <comment>LargerTextText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard layouts</source>
        <comment>KeyboardLayoutsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>CodePageText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports</source>
        <comment>SerialPortsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <comment>DescriptionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look again</source>
        <comment>LookAgainText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk images</source>
        <comment>DiskImagesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines of AUTOEXEC.BAT</source>
        <comment>AutoexecLinesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile folders</source>
        <comment>ProfileFoldersText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of the profile</source>
        <comment>ProfileFilesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <comment>DayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <comment>MonthText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <comment>YearText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <comment>OutputText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderer</source>
        <comment>RendererText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shader</source>
        <comment>ShaderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed emulators</source>
        <comment>InstalledEmulatorsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen sizes</source>
        <comment>ScreenSizesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use parameter %1</source>
        <comment>ParameterText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>FolderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject</source>
        <comment>EjectText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More pages</source>
        <comment>MoreToolbarItemsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove game entry…</source>
        <comment>RemoveGameEntryText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract 1,000 from maximum value…</source>
        <comment>SubtractFromMaximumText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <comment>ExtensionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit %1</source>
        <comment>DigitText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pt</source>
        <comment>TextSizePointsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder path</source>
        <comment>FolderPathText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image path</source>
        <comment>ImagePathText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program path</source>
        <comment>ProgramPathText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voodoo cards</source>
        <comment>VoodooCardsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive letter</source>
        <comment>DriveLetterText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of the CD-ROM drive</source>
        <comment>CdDriveNumberText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick type</source>
        <comment>JoystickTypeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loadfix amount in KB</source>
        <comment>LoadfixAmountText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name or address of the server</source>
        <comment>ServerAddressText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O delay value</source>
        <comment>IoDelayValueText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of drive the RAM disk is mounted as</source>
        <comment>RamDiskDriveKindText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of cylinders</source>
        <comment>CylinderCountText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of heads</source>
        <comment>HeadCountText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors per track</source>
        <comment>SectorsPerTrackText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port number</source>
        <comment>PortNumberText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the real-mode setting</source>
        <comment>UseRealModeValueText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the protected-mode setting</source>
        <comment>UseProtectedModeValueText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles limit</source>
        <comment>CyclesLimitText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle count</source>
        <comment>CycleCountText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <comment>EditedLineText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or: another folder as drive C:</source>
        <comment>OtherFolderAsDriveCText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder level</source>
        <comment>FolderLevelText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <comment>VerticalSensitivityText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders added to PATH</source>
        <comment>PathAdditionsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other drive letter</source>
        <comment>OtherDriveLetterText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language file path</source>
        <comment>LanguageFilePathText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX delay time</source>
        <comment>RxDelayTimeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX delay time</source>
        <comment>TxDelayTimeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPU-401 type</source>
        <comment>MpuTypeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI output device</source>
        <comment>MidiOutputDeviceText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks of the ticked cue sheets</source>
        <comment>CueSheetTracksText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the chosen line.</source>
        <comment>AutoexecLinesMoveText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the lists</source>
        <comment>ListsWidthText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program to run</source>
        <comment>ProgramToRunText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder content</source>
        <comment>FolderContentText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Cancel</source>
        <comment>CancelText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>FileMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>FileCloseText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>FileQuitText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>FileSaveText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>EditUndoText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>EditCopyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>EditPasteText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>EditDeleteText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Morvalinth</source>
        <comment>AppleAboutText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <comment>BrowseText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>EditPreferencesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>HelpMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About DOSBox</source>
        <comment>AboutDosbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Morvalinth</source>
        <comment>FileActivateMainWndwText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Morvalinth</source>
        <comment>FileMinimizeMainWndwText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>EmptyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>WndwMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenuShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DOSB. window</source>
        <comment>NoDOSbMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>FileRestoreShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset window size…</source>
        <comment>FileResetWndwSizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the main window size?</source>
        <comment>ResetWndwSizeTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon file to be displayed…</source>
        <comment>GamesSetIcoFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End DOSBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <comment>EditChooseAllText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound card driver license</source>
        <comment>HelpSbLicenseText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound card driver readme</source>
        <comment>HelpSbReadmeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVGA patch readme</source>
        <comment>HelpSVGAPatchText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count serial ports…</source>
        <comment>HelpCountMenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run non-listed game…</source>
        <comment>RunGameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run recently used game</source>
        <comment>FileRecentUsedGameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save games list copy…</source>
        <comment>FileGmsListCopySaveText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore games list…</source>
        <comment>FileGmsListCopyRestoreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window size will be reset to 860 x 480 pixels, which is the initial window size of the application.</source>
        <comment>ResetWndwSizeDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window size will be reset to #Width x #Height pixels, the smallest size that shows the lists at their text size.</source>
        <comment>ResetWndwSizeLargerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>WndwResetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>EditCutText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <comment>GameMenuTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wndw</source>
        <comment>WndwMenuShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;OSBox</source>
        <comment>DOSbMenuitemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;OSB.</source>
        <comment>DOSbMenuitemShortText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>DOSBox was not started: its commands could not be written to a configuration file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineChoices</name>
    <message>
        <source>VGA only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemTexts</name>
    <message>
        <source>Memory size in MB:</source>
        <comment>MemAllocatedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <comment>MegabyteText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable XMS</source>
        <comment>EnableXMSText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable EMS</source>
        <comment>EnableEMSText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <comment>MemEmsTrueText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <comment>MemEmsFalseText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Loadfix, if the game expects a fixed amount of memory.</source>
        <comment>LoadfixSubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loadfix:</source>
        <comment>LoadfixText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilobyte (kB)</source>
        <comment>KilobyteTextLong</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kB</source>
        <comment>KilobyteTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory amount allocated to &apos;#GameTitle&apos;:</source>
        <comment>MemAllocatedTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loadfix value:</source>
        <comment>LoadfixTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Memory settings:</source>
        <comment>MemExtendedSettingsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also known as &apos;Expanded Memory System&apos;.</source>
        <comment>MemEmsSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also known as &apos;Extended Memory System&apos;.</source>
        <comment>MemXmsSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also known as &apos;Upper Memory Blocks&apos;.</source>
        <comment>MemUmbSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable UMB</source>
        <comment>EnableUMBText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <comment>MemGigabyteText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emsboard</source>
        <comment>MemEmsboardText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emm386</source>
        <comment>MemEmm386Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(DOSBox-X supports up to 512&#xa0;MB)</source>
        <comment>MemDbxText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Memsize in MB…</source>
        <comment>ChooseMemsizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As usual with DOS, you have to try out whether to tick the settings below or not:</source>
        <comment>MemSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory size</source>
        <comment>MemSizeWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuDecisions</name>
    <message>
        <source>%1 version %2, %3</source>
        <comment>AboutEmulatorVersionText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuRules</name>
    <message>
        <source>Readme</source>
        <comment>a game&apos;s readme file</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modemtexts</name>
    <message>
        <source>No network settings will be used for this Serial.</source>
        <comment>ModemDisabledTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network settings will be used for Serial #EditSerial.</source>
        <comment>ModemDisabledSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Serial#EditSerial as Dummy.</source>
        <comment>ModemDummyTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No special settings are available for &apos;#NetworkType&apos;.</source>
        <comment>ModemDummySubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Serial#EditSerial as Serialmouse.</source>
        <comment>ModemSerMouseTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit real port settings for #GameTitle:</source>
        <comment>GameDsTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real port settings for &apos;#GameTitle&apos;</source>
        <comment>GameDsWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorvalinthTexts</name>
    <message>
        <source>The emulator cannot set the date of a PC-98 machine; the game gets today&apos;s date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;#File&apos; could not be opened.</source>
        <comment>FileCouldNtBeOpenedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth have to quit because of an NilObjectExceptionErr (Object not found). Please tell the following line to the author:</source>
        <comment>Fehlermeldungtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth have to quit because of an OutOfBoundsException (Array element doesn&apos;t exist). Please tell the following line to the author:</source>
        <comment>BoundsFehlermeldungText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games file is newer than expected.</source>
        <comment>NewerGameslistTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading it would cause problems, because the file format has been changed.</source>
        <comment>NewerGameslist1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedure cancelled to save the file. Use newer version of Morvalinth, please.</source>
        <comment>NewerGameslist2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm to remove &apos;#GameTitle&apos;</source>
        <comment>RemoveRequestTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove the entry &apos;#GameTitle&apos;?</source>
        <comment>RemoveRequestText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured while trying to remove this entry.</source>
        <comment>AttemtToDelText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name must either end with &apos;*.bat&apos;, &apos;*.com&apos; or &apos;*.exe&apos; to be executed within DOSBox.</source>
        <comment>NotaExeFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS cannot reach this file: its name holds letters DOS does not know. Please rename the file with plain letters and digits.</source>
        <comment>NotaDosNameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this folder can&apos;t be found an PC executable file.</source>
        <comment>NoPCappFoundText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Morvalinth can&apos;t handle iWork files!</source>
        <comment>CantHandleiWorkFilesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Morvalinth can&apos;t handle documents of office programs!</source>
        <comment>CantHandleiWorkFilesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, at this point you shouldn&apos;t select a macOS application file!</source>
        <comment>CantHandleAppFilesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, at this point you shouldn&apos;t select an application bundle (.app)!</source>
        <comment>CantHandleAppFilesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong, because file to execute is not given yet.</source>
        <comment>FileNotGivenText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong, because folder to be mounted is not given yet.</source>
        <comment>FolderNotGivenText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find the folder &apos;#FldrName&apos;.</source>
        <comment>FolderNotFoundText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &apos;#FldrName&apos; could not be opened.</source>
        <comment>FolderCouldNtBeOpenedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DOSBox application detected.</source>
        <comment>PleaseInstallDOSboxTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy either DBGL or DOSBox into your Applications folder to enable automatic detection by Morvalinth.</source>
        <comment>PleaseInstallDOSboxText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install DOSBox (for example the dosbox package of your distribution), DOSBox-X or DOSBox Staging to enable automatic detection by Morvalinth.</source>
        <comment>PleaseInstallDOSboxText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Morvalinth Preferences window, you may browse Morvalinth to an alternate location, where you&apos;ve stored the DOS emulator you want to use.</source>
        <comment>PleaseInstallDOSBoxText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox is currently running.</source>
        <comment>DosbisCurrentlyRunningTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you quit Morvalinth, DOSBox will be terminated as well.</source>
        <comment>DosbisCurrentlyRunningDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About executing DOS games from inside the Morvalinth Toolbox.</source>
        <comment>DbCantExecuteTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be aware, the selected DOSBox emulator can&apos;t execute DOS files located in the Toolbox of Morvalinth because of restrictions of macOS.</source>
        <comment>DbCantExecuteDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be aware, the selected DOSBox emulator can&apos;t execute DOS files located in the Toolbox of Morvalinth.</source>
        <comment>DbCantExecuteDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vadi Configurations folder.</source>
        <comment>VadiConfFldrTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vadi configurations folder usually contains the file &apos;dosbox-SVN-Vadi.conf&apos; only. Other files are backup copies made by Morvalinth.</source>
        <comment>VadiConfFldrDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set values to default</source>
        <comment>SetValuesToDefaultText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &apos;#GameTitle&apos;</source>
        <comment>RunTheGameNameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove #GameTitle…</source>
        <comment>DelEntryText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)…</source>
        <comment>TabPnlGameInfo3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show #CurrentDosbName in Finder</source>
        <comment>OpenDbInFinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show #CurrentDosbName in the file manager</source>
        <comment>OpenDbInFinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DB-INFO.BAT</source>
        <comment>DbinfMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify base &apos;drive C:&apos; path…</source>
        <comment>FileSpecifyDrvCText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Vadi configuration folder in Finder</source>
        <comment>VadiConfFldrMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Vadi configuration folder in the file manager</source>
        <comment>VadiConfFldrMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD</source>
        <comment>TabPnlDrivesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TabPnlDisplayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <comment>TabPnlCpuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <comment>TabPnlMemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>TabPnlSndText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <comment>TabPnlinpDevText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <comment>TabPnlNetworkText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI</source>
        <comment>TabPnlMIDIText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixer</source>
        <comment>TabPnlMixerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>TbKeybText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <comment>TbRunText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth area:</source>
        <comment>LeftBarAreaTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games included</source>
        <comment>LeftBarGmsIncludedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User&apos;s games</source>
        <comment>LeftBarUsersGmsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth Toolbox</source>
        <comment>TbToolbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Support</source>
        <comment>LeftBarAppSupportText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data folder</source>
        <comment>LeftBarAppSupportText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Macintosh DOSBox front end</source>
        <comment>AboutSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A DOSBox front end</source>
        <comment>AboutSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indication Window</source>
        <comment>IndicationWndwTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select game exe file</source>
        <comment>SelectGameExeFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <comment>ChooseLocationTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder to save the file into:</source>
        <comment>ChooseLocationDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently selected:</source>
        <comment>CurrentlySelectedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently sel.:</source>
        <comment>CurrentlySelectedTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <comment>MnWndwFontSizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base &apos;Drive C:&apos; folder:</source>
        <comment>FileSpecifyBaseDrvCtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>CloseWndwShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>english</source>
        <comment>mvlanguage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DB-INFO.BAT with the settings of &apos;#GameTitle&apos;</source>
        <comment>DbinfGameMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file seems not to be a DOS executable file.</source>
        <comment>NoExeFileTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run this game now</source>
        <comment>RunTheGameDefaultText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game info…</source>
        <comment>TabPnlGameinfoText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game info (</source>
        <comment>TabPnlGameInfo2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth help</source>
        <comment>MvHelpMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop area</source>
        <comment>LeftBarDragDropAreaText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom folder:</source>
        <comment>CustomFolderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run plain DOSBox…</source>
        <comment>RunDosboxText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox running</source>
        <comment>RunningWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset window size</source>
        <comment>ResetWndwSizeWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vadi configurations folder</source>
        <comment>VadiConfFldrWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS games in the Toolbox</source>
        <comment>DbCantExecuteWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>a name quoted in a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its key mapper settings in its profile folder are deleted with it: #FileNames.</source>
        <comment>RemoveRequestKeyMapsText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MountModul</name>
    <message>
        <source>Run #CurrentDosbName IMGMAKE GUI…</source>
        <comment>ImgMakeGuiMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not started: a drive&apos;s folder or disk image is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not started: the folder of its drive C cannot be given to DOSBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run needs %1 drive commands; at most %2 fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every drive could be given to DOSBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a .bat file with the IMGMOUNT command required to mount this image</source>
        <comment>ImgMakeCreateBatfileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a size:</source>
        <comment>ImgMakeSelectSizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t write a file system onto the disk image</source>
        <comment>ImgMakeNoFsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, not even macOS can mount it to the Finder.</source>
        <comment>ImgMakeNoFsSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, neither DOS nor the file manager can open it until a file system is written onto it.</source>
        <comment>ImgMakeNoFsSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a disk image with a given size, select &apos;#ImgMakeHddPreconfiguredText&apos;, but to create a disk image with a custom size, select &apos;#ImgMakeHddCustomMadeText&apos;.</source>
        <comment>ImgMakeHddPreconfigCstmSubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be sure, your host hard disk, where you want to create the disk image, offers enough free space to save the file.</source>
        <comment>ImgMakeBeSureText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter size in megabytes</source>
        <comment>ImgMakeCustomSizeTextShort</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter size geometry in Cylinder, Heads and Sectors</source>
        <comment>ImgMakeCustomCylinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the size of the disk image:</source>
        <comment>ImgMakeCustomSizeTextLong</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinders</source>
        <comment>MntCylinderText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads</source>
        <comment>MntHeadsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors</source>
        <comment>MntSectorsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t create an image yet. Show the help screen only</source>
        <comment>ImgMakeShowHelpText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finally, where to save the file?</source>
        <comment>ImgMakeWhereToTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the location of the file to be created and enter its file name below.</source>
        <comment>ImgMakeWhereToSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name for the file to be created:</source>
        <comment>ImgMakeWhereToNameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;#Path&apos; already exists.</source>
        <comment>ImgMakeAlreadyExistsTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the Vadi build doesn&apos;t like space characters within the path!</source>
        <comment>ImgMakeVadiWarnTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a different path which doesn&apos;t contain the space character (&apos; &apos;).</source>
        <comment>ImgMakeVadiWarnDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the disk image.</source>
        <comment>imageNameEmptyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long for a file name.</source>
        <comment>imageNameTooLongText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;#Path&quot; does not exist.</source>
        <comment>imageFolderMissingText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;#Path&quot; cannot be written to.</source>
        <comment>imageFolderReadOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;#Path&quot; already exists.</source>
        <comment>imageExistsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox cannot mount a hard disk image of 2880&#xa0;kB or less.</source>
        <comment>imageTooSmallText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hard disk image with a file system can hold at most 2047&#xa0;MB.</source>
        <comment>imageTooLargeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk image &quot;#Path&quot; could not be written: #Reason</source>
        <comment>imageWriteFailedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk has #Free free, the image needs #Size.</source>
        <comment>imageDiskFullText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk image has been created: #Path</source>
        <comment>imageWrittenText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a whole number of megabytes from 3 to 2047.</source>
        <comment>imageSizeInvalidText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <comment>sizeBytesPerSectorText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors per cluster</source>
        <comment>sizeSectorsPerClusterText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total clusters</source>
        <comment>sizeTotalClustersText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free clusters</source>
        <comment>sizeFreeClustersText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the geometry of the disk image, in the form &quot;bps,sectors,heads,cylinders&quot;: bytes per sector (512 for floppy and hard disk images), sectors per track (1 to 63), heads (1 to 255) and cylinders.</source>
        <comment>sizeImageHelpText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter whole numbers within the range shown; no more free clusters than clusters.</source>
        <comment>sizeFieldInvalidText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 65535.</source>
        <comment>freeSizeInvalidText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive number chosen is kept until the program quits.</source>
        <comment>driveNumberSessionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game has no folder as drive C, so there is no AUTOEXEC.BAT to read or write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of drive C, &quot;%1&quot;, cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no AUTOEXEC.BAT in the folder of drive C, &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for an AUTOEXEC.BAT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 lines of &quot;%2&quot; were taken: a game holds no more AUTOEXEC lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its lines are replaced by the AUTOEXEC lines of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive C: the game folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk image of drive %1 was not mounted: another drive of this game already has that letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk image of drive %1 was not mounted: both BIOS drives of its kind are taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 is set to disk images, but has none to mount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 cannot boot: its BIOS drive is taken by another image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox cannot boot from the CD-ROM drive %1; its images are mounted as a CD-ROM instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox mounts one floppy image per drive: drive A: gets the first of its %1 images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a blank at its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: &quot;%2&quot; is neither a full path nor a path in the home folder (&quot;~/...&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: the path &quot;%2&quot; holds %3, which DOSBox cannot read in a drive command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: the path &quot;%2&quot; is too long for this DOSBox (%3 bytes; it takes fewer than %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; of drive %2 was left out: DOSBox would read a label beginning with &quot;-&quot; as an option and mount nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free size &quot;%1&quot; of drive %2 is no whole number from 0 to 65535; DOSBox gives the drive its own free size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image size of drive %1 (%2) is not four whole numbers above 0; the image is mounted without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to execute this DOS game?</source>
        <comment>WantToRunDOSappText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instead of executing the game you could also add it to the Morvalinth games list.</source>
        <comment>WantToRunDOSappAddText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the game is already listed in the Morvalinth games database, its settings will be used when executed.</source>
        <comment>WantToRunDOSappExplText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening file</source>
        <comment>AttemptOpenfileText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <comment>ReadText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <comment>ExecuteText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempting to mount Windows&#xa0;3.1 directory</source>
        <comment>MntWndwDir1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder dragged seems to contain a Windows&#xa0;3.1 Installation. Do you want to run Windows&#xa0;3.1?</source>
        <comment>MntWndwDir2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder opened seems to contain a Windows&#xa0;3.1 Installation. Do you want to run Windows&#xa0;3.1?</source>
        <comment>MntWndwDir2OpenedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Windows</source>
        <comment>OpenDocRunWndwsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next…</source>
        <comment>NextText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount only</source>
        <comment>JustMntOnlyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List directory</source>
        <comment>MntListDirText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount and run DOS app</source>
        <comment>MntandExecText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In DOSBox, the directory will be mounted only.</source>
        <comment>MntImgSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In DOSBox, list the content of the directory.</source>
        <comment>MntImgSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount the image as</source>
        <comment>MntImageasText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the drag &amp;&amp; drop area. Drag a disk image onto this area to get it mounted in DOSBox, or drag a PC DOS executable file onto this area to run it from within DOSBox.</source>
        <comment>DragDropSubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Images in DOSBox</source>
        <comment>DrvTestImagesText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to display the mount commands.</source>
        <comment>ShowMntDebugLineTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk image size doesn&apos;t match the drive type. If it is smaller than 2880kB, it must be a floppy disk image, otherwise a hard disk image.</source>
        <comment>ShowTooBigMsgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk containing this DOS executable file, #GameExeFile seems not to be mounted yet. Be sure to mount the disk or disk image first.</source>
        <comment>PathToGameFldrNotMounted1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RAM disk was not mounted: there is no RAM disk on this computer now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RAM disk was not mounted: drive %1 is taken by another drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1: the folder &quot;%2&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1: the disk image &quot;%2&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS the system folder &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to the system folder &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: drive %2: is not set for this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it names a variable that the lines before it do not set, so where it leads is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would have DOSBox write a file on this computer, outside the DOS drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it uses a drive command, DOSBox&apos;s CONFIG or SET where what it does cannot be checked before the run (behind IF, CALL, FOR or a pipe, or after a label a GOTO can return to).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it reaches DOSBox&apos;s own drive %2: or names one of DOSBox&apos;s drive programs other than as its plain command, which cannot be checked before the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: DOSBox would read it as the start of another section of its configuration file, not as a command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would have DOSBox take a folder or file of this computer for one of its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command &apos;IMGMAKE&apos; creates floppy or hard disk images.</source>
        <comment>ImgMakeTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to create a floppy or a hard disk image?</source>
        <comment>ImgMakeTypeTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floppy disks can get sizes up to 2880&#xa0;kB, hard disk images can be created up to 2&#xa0;GB.</source>
        <comment>ImgMakeTypeSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a pre-configured hard disk image</source>
        <comment>ImgMakeHddPreconfiguredText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a custom-made hard disk image</source>
        <comment>ImgMakeHddCustomMadeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A simple way to create a hard disk image with custom size is to enter a size in megabytes. If you know what you do, you could also enter the size by using a drive geometry, by a number of cylinders, heads and sectors.</source>
        <comment>ImgMakeCustommadePreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMGMAKE will not overwrite a file which already exists. Click &apos;OK&apos; to delete the file before creating a new one, or &apos;Cancel&apos; to enter a different name for the new file.</source>
        <comment>ImgMakeAlreadyExistsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it doesn&apos;t mount successfully, you may have to use the size parameters which can be enabled below:</source>
        <comment>MntImgSubtext3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Mount commands window, each command can name the code line behind it, such as the one that mounts the internal Toolbox.</source>
        <comment>ShowMntDebugLineDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS the emulator&apos;s settings folder &quot;%2&quot;, where a game could plant commands that every later start of the emulator runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to the emulator&apos;s settings folder &quot;%3&quot;, where a game could plant commands that every later start of the emulator runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, where your programs keep their caches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, where your programs keep their caches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, which belongs to your desktop session (the display&apos;s key, the sound server&apos;s cookie or their sockets).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, which belongs to your desktop session (the display&apos;s key, the sound server&apos;s cookie or their sockets).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, the memory your programs share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, the memory your programs share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 gets only the first %2 of its %3 images: a drive command with all of them is too long for this DOSBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version cannot set the free size of a drive.</source>
        <comment>freeSizeNotOfferedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add remarks naming the program line behind each command</source>
        <comment>ShowMntDebugCbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to create a floppy disk image.</source>
        <comment>ImgMakeFloppyTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to create a hard disk image.</source>
        <comment>ImgMakeHddTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When confirming, it may take a while.</source>
        <comment>AttemptOpenfileText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DOS batch file &apos;#OpenBatName&apos; has been opened with Morvalinth. Please choose an operation.</source>
        <comment>AttemptToOpenedBatFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DOS batch file &apos;#OpenBatName&apos; has been dragged onto Morvalinth. Please choose an operation.</source>
        <comment>AttemptToOpenBatFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one of the buttons below.</source>
        <comment>MntWndwSelectText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not started: its drive C cannot be given to DOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Finish&apos; to create the disk image (#CurrentDosbName runs its IMGMAKE command to make it).</source>
        <comment>ImgMakeNowText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Finish&apos; to create the disk image.</source>
        <comment>ImgMakeNowSelfText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this option if you don&apos;t want to create a disk image yet: &apos;Finish&apos; then runs IMGMAKE showing its help screen.</source>
        <comment>ImgMakeShowHelpSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 gets only its first image: this DOSBox leaves a drive of several images empty when one of them has a path of %2 bytes or more, and the first one has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image &quot;%2&quot; was left out of drive %1. This DOSBox leaves a drive of several images empty when one of them has a path of %3 bytes or more, and this one has %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 gets only the first of its %2 images: a drive command with all of them is too long for this DOSBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: DOSBox-X shows a folder whose path holds a letter outside ASCII (here &quot;%2&quot;) as an empty drive. Choose a folder above it whose path has none (for drive C, a higher level) or rename the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, which holds &quot;%4&quot;, a place DOS must not be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, the game&apos;s captures or key-mapper folder, which the run writes but which is none of its drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, the game&apos;s captures or key-mapper folder, which the run writes but which is none of its drives. Remove the link, or choose that folder on one of the game&apos;s drive pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, which is none of the game&apos;s own folders or disk images, and no sandbox holds this run to keep DOS from the rest of your files. Remove the link, or choose that folder on one of the game&apos;s drive pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, which is none of the game&apos;s own folders or disk images. To give the game that folder or disk image, choose it on one of the game&apos;s drive pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the size</source>
        <comment>ImgMakeSizeUnitText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 leaves out &quot;%2&quot; of its folder: the file holds no CD image, and a CD drive given one reads nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS your home folder &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to your home folder &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS Morvalinth&apos;s data folder &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to Morvalinth&apos;s data folder &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS a game&apos;s profile folder &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to a game&apos;s profile folder &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS the system file &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to the system file &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floppy image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard-disk image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disk image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no plain file (it is missing, a link, a FIFO, a device or a folder), so it holds no %2. Name the image file itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not named as a %2 is: the drive pages offer no file of its ending for that kind of drive. Name a %2 of that ending instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no %2, and an emulator given it would fail or hand DOS its bytes as a disk. Name a %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names no track. Name the CD&apos;s image, or a cue sheet with its tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than any cue sheet (more than 1&#xa0;MiB), so it is not read as one. Name the CD&apos;s own cue sheet or image instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, which does not lie in the sheet&apos;s own folder. A CD&apos;s tracks must lie beside its cue sheet and be named there by their names alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, which is no plain file beside it (it is missing, a link, a FIFO, a device or a folder). Put the track file itself beside the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, whose name is no CD track&apos;s (.bin, .img, .iso, .raw, .wav, .mp3, .ogg, .flac, .opus or .aiff). Name only the CD&apos;s own track files in the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, which holds no track of the kind its FILE line says: a BINARY track is whole sectors of 2352 bytes (2048 for MODE1/2048), an audio track begins as its sound file does. Name only the CD&apos;s own track files in the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1 leaves out &quot;%2&quot;, chosen on its drive page: %3 Untick it or choose another image there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; choose it as the image of drive C or D on its drive page to give it to DOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; tick it in the CD-ROM page&apos;s image list to give it to DOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; choose its folder on a CD-ROM page and tick it in the page&apos;s image list to give it to DOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; tick it in the floppy page&apos;s image list to give it to DOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; choose its folder on the floppy page and tick it in the page&apos;s image list to give it to DOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the look through the folder &quot;%2&quot; for links was stopped, so where they lead is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot; in a name not written in the system&apos;s character encoding (UTF-8), so the program cannot name the file to the system. Rename the track file and write its new name in the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but DOS cannot show some characters of these lines: they were written as question marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: the link &quot;%2&quot; in it leads to &quot;%3&quot;, a place DOS must not be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds a game&apos;s profile folder &quot;%2&quot;, which DOS must not be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds Morvalinth&apos;s data folder &quot;%2&quot;, which DOS must not be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds the emulator&apos;s settings folder &quot;%2&quot;, where a game could plant commands that every later start of the emulator runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, where your programs keep their caches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, which belongs to your desktop session (the display&apos;s key, the sound server&apos;s cookie or their sockets).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, the memory your programs share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, a game&apos;s captures or key-mapper folder, which its runs write but which is none of its drives.</source>
        <translation></translation>
    </message>
    <message>
        <source>it holds a FAT32 file system, which this DOSBox cannot read (DOSBox-X can).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its size is no whole number of cylinders of 16 heads and 63 sectors, so this DOSBox cannot tell its geometry: give it with &quot;Set -size parameters…&quot; on that page, or use DOSBox-X.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The batch file &quot;#Path&quot; could not be written: #Reason</source>
        <comment>batchWriteFailedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No batch file was written: a DOS command cannot name the image &quot;#Path&quot;. Give it a name of the letters A to Z, digits and blanks to have one.</source>
        <comment>batchNameUnreachableText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name may not be &quot;.&quot; or &quot;..&quot; and may hold no &quot;/&quot;, no double quote and no control characters.</source>
        <comment>imageNameInvalidText</comment>
        <translation></translation>
    </message>
    <message>
        <source>its size is no whole number of cylinders of 16 heads and 63 sectors, so this DOSBox cannot tell its geometry: give it with -size in the line, or use DOSBox-X.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; mounts no drive in this DOSBox, which refuses &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files &apos;#Path&apos; and &apos;#BatchPath&apos; already exist.</source>
        <comment>ImgMakeBothExistTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to delete both files before creating the new disk image and its batch file, or &apos;Cancel&apos; to enter a different name for the new files.</source>
        <comment>ImgMakeBothExistText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Emulator made no disk image &quot;#Path&quot;.</source>
        <comment>emulatorMadeNoImageText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its IMGMAKE command makes none, and says nothing of it, when the path it is given for the image has #Limit bytes or more; a shorter name helps. The run may also have ended before IMGMAKE ran.</source>
        <comment>emulatorMadeNoImageReasonText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <comment>imagePathTooLongText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk image&apos;s path is too long for the IMGMAKE command of #Emulator (#Bytes bytes as the run names it; it takes fewer than #Limit). Enter a shorter name.</source>
        <comment>imagePathTooLongForImgMakeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; mounts no drive: &quot;%2&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Networktexts</name>
    <message>
        <source>Edit Modem Listenport settings for #GameTitle:</source>
        <comment>GameListenpTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Nullmodem settings for #GameTitle:</source>
        <comment>GameNullmTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit #NetSerial settings…</source>
        <comment>NetworkEditBtnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you don&apos;t have access to admin privileges, enter a port &gt; 1023</source>
        <comment>Listenportsubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear entry</source>
        <comment>ClearEntryText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable IPX network, tick the box below.</source>
        <comment>EnableipxTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of the IPX networking is managed through the internal IPXNET application, which is available only if IPX is enabled.</source>
        <comment>EnableipxSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-check serial connections</source>
        <comment>RecheckDirectserialText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select serial connection:</source>
        <comment>SelSerConnectionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also, check it again if you migrate to another computer.</source>
        <comment>DsCommentText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Delay:</source>
        <comment>RXDelayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Delay:</source>
        <comment>TXDelayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>PortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DTR</source>
        <comment>UseDtrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InhSocket</source>
        <comment>InhSocketText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <comment>TransparentText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telnet</source>
        <comment>TelnetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <comment>OptionsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act as server</source>
        <comment>NmActasServerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client. Connect to server:</source>
        <comment>NmActasClientText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP or name of the computer you want to connect to.</source>
        <comment>ConnectSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Device (not connected)</source>
        <comment>DsAbsentDeviceText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a serial device for this port: without one, DOSBox would not use the port.</source>
        <comment>DsNoDeviceText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable IPX</source>
        <comment>EnableipxText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer</source>
        <comment>MeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you connect serial devices not connected before, or connect them sometimes only, please check the real port connection again before starting the game.</source>
        <comment>DsCommentText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real port</source>
        <comment>RealPortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A serial port of this computer, used by the game as its own</source>
        <comment>RealPortToolTipText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No real port connections will be used.</source>
        <comment>NoSerialUsedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullmodem settings for &apos;#GameTitle&apos;</source>
        <comment>GameNullmWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenedRuns</name>
    <message>
        <source>DOSBox cannot take a path that holds %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long for this DOSBox (%1 bytes; it takes fewer than %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk image is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesModul</name>
    <message>
        <source>This application seems not to be DOSBox!</source>
        <comment>NotDosbinaryText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DOSBox application previously selected can&apos;t be found.</source>
        <comment>PrevSelDbnotfndText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older version of DOSBox!</source>
        <comment>Older1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an older version of the DOSBOox application which maybe will not run properly with Morvalinth!</source>
        <comment>Older2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update your DOSBox application.</source>
        <comment>Older3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find the DOSBox application!</source>
        <comment>CantFindDosbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected an older version of DOSBox Vadi Café</source>
        <comment>VadiWarnMsgTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use a newer version of the DOSBox Vadi Café.</source>
        <comment>VadiWarnMsgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Console Window when DOSBox quits</source>
        <comment>PrefsCloseConsoleWndwText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring DOSBox to front</source>
        <comment>BringDbToFrontText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version of this DOSBox: </source>
        <comment>DbVersionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version not recognized for certain.</source>
        <comment>NotCheckedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version of DBGL: </source>
        <comment>DBGLversionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version of Boxer: </source>
        <comment>BoxerVersionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBoxLove:</source>
        <comment>DbLvVersionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the &apos;Captures&apos; folder</source>
        <comment>CapturesTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <comment>PathToLongTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path given can&apos;t be mounted in DOSBox because it&apos;s too long.</source>
        <comment>PathToLongText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Captures of game &apos;#GameTitle&apos; to:</source>
        <comment>CaptFldrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder where the movies and pictures created by the DOSBox application will be saved.</source>
        <comment>CapturesSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox cannot use a folder whose name holds a double quote or a control character: &apos;#FldrName&apos;.</source>
        <comment>CapturesRefusedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set captures folder…</source>
        <comment>SetCapturesFldrMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to external DOSBox:</source>
        <comment>PathToExtDosboxText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the DOSBox application is located.</source>
        <comment>ExternalSubText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select DOSBox application</source>
        <comment>SelDbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please quit current DOSBox session first in order to select a different DOSBox application.</source>
        <comment>PrefsQuitDbNowText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths</source>
        <comment>PrefsTabPathText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base drive &apos;C:&apos;</source>
        <comment>PrefsTabBaseText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base disk images folder:</source>
        <comment>BaseimgfldrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every time you add a disk image file, the file browser starts here.</source>
        <comment>ImgPathSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a base images folder</source>
        <comment>PrefsSelectimagefldrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay drive:</source>
        <comment>DrvcOverlayText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the drive &apos;C:&apos; folder is located.</source>
        <comment>DrvcSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox in localized languages (if DOSBox fails to run, remove it).</source>
        <comment>UseLangSubTextPrefs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file seems not to be a language file</source>
        <comment>Thisnotalngfile1text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name must end with &apos;*.lng&apos; to work properly with DOSBox.</source>
        <comment>Thisnotalngfile2text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the right file from the DOSBox homepage, please.</source>
        <comment>Thisnotalngfile3text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove the Language file from this setting?</source>
        <comment>EjectLangFileDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When game exits, exit DOSBox as well</source>
        <comment>QuitDbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Console Window when DOSBox starts</source>
        <comment>PrefsTerminalLayerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replies some DOSBox messages during current session.</source>
        <comment>PrefsTerminalSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox in secure mode</source>
        <comment>PrefsSecureText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches DOSBox to a more secure mode. When activated, the DOSBox internal commands MOUNT, IMGMOUNT and BOOT will not work.</source>
        <comment>PrefsSecureSubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No administrator password is asked for on this system.</source>
        <comment>PrefsSecureSubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When starting DOSBox, minimize Morvalinth window</source>
        <comment>PrefsMinimizeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Morvalinth Toolbox shall be mounted, mount as drive </source>
        <comment>MountToolbToDrive1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before activating DOSBox, wait</source>
        <comment>PrefsDelay1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If both Morvalinth and DOSBox get the Spinning wait cursor, please force quit DOSBox and increase this amount.</source>
        <comment>PrefsDelaySubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Morvalinth and DOSBox stop responding when DOSBox starts, quit DOSBox and increase this amount.</source>
        <comment>PrefsDelaySubtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spinning wait cursor happens due to compiler reasons, if no delay is given.</source>
        <comment>PrefsDelaySubtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every time you add a new game, its keyboard layout will be set to the layout selected here.</source>
        <comment>PrefsKeybSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all games to this keyboard layout</source>
        <comment>PrefsSetAllGmsToKbdText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Set all #Count games to this keyboard layout?</source>
        <comment>PrefsSetAllGmsQuestionText</comment>
        <translation>
            <numerusform>Set #Count game to this keyboard layout?</numerusform>
            <numerusform>Set all #Count games to this keyboard layout?</numerusform>
        </translation>
    </message>
    <message>
        <source>The default layout &apos;#Layout&apos; is not offered by this DOSBox version. It is kept until you choose another.</source>
        <comment>PrefsKbdNotListedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no DOSBox emulator this program can run: the emulator was not changed.</source>
        <comment>NotAnEmulatorText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re running an older version of DOSBox now.</source>
        <comment>CheckKbdLayoutTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To make sure, whether this version of DOSBox also supports the current keyboard layout, please check keyboard layout again, by pressing the button &apos;#TbKeybText&apos;.</source>
        <comment>CheckKbdLayoutText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Boxer as DOSBox source</source>
        <comment>BoxerWarnMsgTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Boxer doesn&apos;t support external configurations. Please be warned that Boxer 1.0 and newer always use its own settings to run DOS games, but not the settings you&apos;ve set in Morvalinth. </source>
        <comment>BoxerWarnMsg1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To avoid this problem, please use DOSBox itself.</source>
        <comment>BoxerWarnMsg2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re unsure about selecting a code page, just leave it unchanged.</source>
        <comment>PrefsCodepSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>PrefsDelay2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder where you want to save the DOSBox captures</source>
        <comment>CapturesPromptText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox console</source>
        <comment>ConsoleTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures folder</source>
        <comment>CapturesWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder for drive C</source>
        <comment>SelectDrivecPromptText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language File (*.lng):</source>
        <comment>SelLangFileText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove language file</source>
        <comment>EjectLangFileTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sandbox could not start &quot;%1&quot;, so its version could not be read: the emulator was not changed.</source>
        <comment>SandboxCannotStartText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard profile, the included games and the Toolbox programs are set too. Cancel in the preferences window does not undo it.</source>
        <comment>PrefsSetAllGmsDetailText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No emulator is chosen for now: the sandbox could not start what the search found (%1), so no version could be read. It is asked again at the next start, and in Preferences.</source>
        <comment>SandboxPassedOverText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sandbox could not start what was found (%1), so no version could be read: it is not listed among the emulators installed. It is asked again when Preferences opens next.</source>
        <comment>SandboxNotListedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No emulator is chosen for now: what the search found (%1) did not tell its version in time, as happens on a busy computer. It is asked again at the next start, and in Preferences.</source>
        <comment>LateAnswerPassedOverText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Keep a library of DOS games and play them in DOSBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS programs, batch files, disk images or folders to open; a second start hands them to the copy that runs. A name that begins with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See &quot;morvalinth --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>documents</source>
        <comment>the name of the program&apos;s arguments in its --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These documents cannot be opened: they are named from the folder the program was started in, and that folder no longer exists. Open them by their full path, or start the program again from a folder that exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These documents cannot be opened: nothing bears their names. Check the names, and open them once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These documents cannot be opened: they cannot be read, or they are neither a file nor a folder (a pipe or a device). Check them, and open them once more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quit</name>
    <message>
        <source>The folder is missing or cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything could be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunCommands</name>
    <message>
        <source>The parameters of &quot;%1&quot; are longer than the %2 characters DOS hands a program: it gets only the first of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters of &quot;%1&quot; hold a character that looks like a blank or shows nothing (%2), which DOS hands the program as other letters. Type a plain blank in its place, or take the character out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunDOSbWndwModule</name>
    <message>
        <source>Include &apos;#BaseDrivecName&apos; as hard disk drive C:</source>
        <comment>RunDosbCheckbCNameText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox Help…</source>
        <comment>RunDosbHelpMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounts this folder as drive C: in plain DOSBox session.</source>
        <comment>RunDOSbSubtitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When DOSBox starts, also mount Morvalinth Toolbox</source>
        <comment>RunDbMntToolbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a graphics mode listed above to be used in this session.</source>
        <comment>RunDOSbSelectGraphicsModeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run DOSBox internal Help command.</source>
        <comment>RunDosbHelpTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show detailed DOSBox help</source>
        <comment>RunDosbHelpAllText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling this checkbox runs the &apos;Help /all&apos; command.</source>
        <comment>RunDosbHelpAllSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window starts DOSBox along with its internal &apos;Help&apos; command.</source>
        <comment>RunDosbHelpDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox help</source>
        <comment>RunDosbHelpWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunDisplay</name>
    <message>
        <source>Plain DOSBox shows its window only on an X display, and this Wayland session has none (Xwayland is not running: DISPLAY is not set). Without one DOSBox would run where you cannot see it. Turn Xwayland on for the session, or choose DOSBox Staging or DOSBox-X, which open their windows on Wayland itself.</source>
        <comment>NoXDisplayText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunOutputs</name>
    <message>
        <source>What this run wrote was put in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run&apos;s key mapper file was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this run wrote could not all be put in %1. It is kept in %2 and put there at the next try, when the program or another run starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key mapper file %1 was saved by another run or changed while this run went on, and it stays as it is. This run&apos;s key mapper file was saved beside it as %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sandbox</name>
    <message>
        <source>DOSBox was not started: a file it needs for this run could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox was not started: the sandbox that keeps it to the game&apos;s own folders could not be set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the process could not give up gaining privileges (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kernel refused the ruleset (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel refused a new ruleset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel refused the rule for &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run shares the computer&apos;s network: the game&apos;s settings use IPX, a modem, a null modem or a network card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sandbox holds the runs of DOSBox on this computer: a game&apos;s own lines, its batch files and its programs can reach every file of yours. Install bubblewrap to give each run a file system of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program it needs to run, &quot;%1&quot;, is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run has a file system of its own: DOS finds there only the folders and disk images chosen on the game&apos;s drive pages, its profile folder and the files its settings name; the rest of your files are not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run is held by the kernel&apos;s ruleset (Landlock): DOS can reach only the folders and disk images chosen on the game&apos;s drive pages, its profile folder and the files its settings name. Install bubblewrap to give each run a file system of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run has no sandbox: neither bubblewrap nor the kernel&apos;s Landlock can hold it on this computer, so only the program&apos;s check of the game&apos;s lines holds it. The check leaves out the game&apos;s own drive commands that reach beyond the folders and disk images chosen on its drive pages, and the drives whose folders hold a link that leads out of them, or to a system folder, an emulator&apos;s settings, the caches or the desktop session&apos;s files. What the game&apos;s programs do once they run it cannot see: they may change or delete anything on the game&apos;s drives and reach every file your account can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port &quot;%1&quot; was not given to this run: it is no serial device of the computer (a device under /dev such as /dev/ttyS0 or /dev/ttyUSB0). Choose the port again in the game&apos;s serial settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk image &quot;%1&quot; was not given to this run: it is a link, and what it leads to was not chosen. Choose the image file itself on the game&apos;s drive page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is built for another kind of computer (another processor).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run is held by the kernel&apos;s ruleset (Landlock): DOS can reach only the folders and disk images chosen on the game&apos;s drive pages, its profile folder and the files its settings name. bubblewrap is installed, but this system does not let it make the user namespaces it needs to give each run a file system of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sandbox holds the runs of DOSBox on this computer: a game&apos;s own lines, its batch files and its programs can reach every file of yours. bubblewrap is installed, but this system does not let it make the user namespaces it needs to give each run a file system of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; that the setting %2 names is not there: DOSBox goes on without it, or stops at once.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>The disk did not take every byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveGmsWndwModule</name>
    <message>
        <source>Do you want to delete this copy file of the Games List?</source>
        <comment>SaveGmsConfirmToDelTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;#ListboxText&apos; will be deleted now.</source>
        <comment>SaveGmsConfirmToDelDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Games List has been restored.</source>
        <comment>SaveGmsMsgText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the games list by selecting a previously saved copy below.</source>
        <comment>SaveGmsWndwTitleRestoreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If something happens to your list of games and you&apos;ve used Morvalinth&apos;s feature to save a copy of it before, mark it in the bottom list and click the &apos;#SaveOrRestore&apos; to restore it. The games list and its copy as well is saved in the user&apos;s &apos;/Application Support/%1/Games List&apos; folder.</source>
        <comment>SaveGmsWndwDescrRestoreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If something happens to your list of games and you&apos;ve used Morvalinth&apos;s feature to save a copy of it before, mark it in the bottom list and click the &apos;#SaveOrRestore&apos; to restore it. The games list and its copy as well are saved in the folder &apos;#DataFolder/Games List&apos;.</source>
        <comment>SaveGmsWndwDescrRestoreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to save a copy of your games list, click &apos;#SaveOrRestore&apos;. This list will be saved in the user&apos;s &apos;Application Support/%1/Games List&apos; folder near the original list.</source>
        <comment>SaveGmsWndwDescrSaveText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to save a copy of your games list, click &apos;#SaveOrRestore&apos;. This list will be saved in the folder &apos;#DataFolder/Games List&apos; near the original list.</source>
        <comment>SaveGmsWndwDescrSaveText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current games list</source>
        <comment>SaveGmsWndwLbOrigText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games list copy</source>
        <comment>SaveGmsWndwLbCopyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the Games List copy currently selected…</source>
        <comment>SaveGmsWndwDelCopyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth 7 list</source>
        <comment>SaveGms7Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the button &apos;#SaveGmsTmBtnText&apos; below to see the Games List files in the file manager. Older versions of them are kept by your own backup tool: call up this folder there yourself.</source>
        <comment>SaveGmsTmDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Games List folder…</source>
        <comment>SaveGmsTmBtnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <comment>SaveGmsTmText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth 8.x/9.x list</source>
        <comment>SaveGms8Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 7.x games list</source>
        <comment>SaveGmsWndwLb7Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the v7.x Games List file…</source>
        <comment>SaveGmsTmBtnPreviousText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder and its files stay where they are.</source>
        <comment>ResetSettingsFldrRemoveSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a games list copy beside the original games list.</source>
        <comment>SaveGmsWndwTitleSaveText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <comment>SaveGmsWndwLbCountsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no copy of a Morvalinth 7 list to restore.</source>
        <comment>SaveGms7NoCopyText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialChoices</name>
    <message>
        <source>Serial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit real port settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Nullmodem settings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialPortDialog</name>
    <message>
        <source>Serial%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLines</name>
    <message>
        <source>A value is too long for the file: a line of it may hold %1 bytes at most. The file was not written and stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowMntWndw</name>
    <message>
        <source>Mount Commands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Morvalinth is already running. Only one copy can run at a time, so this one ends now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmallMsgWndw</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Soundtexts</name>
    <message>
        <source>Game Blaster can only be emulated with DOSBox&#xa0;0.74 and newer.</source>
        <comment>SndGbWarnText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator has no Sound Blaster at base address %1; it gets %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator cannot run the GUS on DMA %1 with this machine and the Tandy sound on; it gets DMA %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator cannot run the GUS on DMA %1 with this machine; it gets DMA %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator has only the Sound Blaster 16 on a PC-98 machine; it gets a Sound Blaster 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator cannot run the chosen sound devices at a mixer rate of %1&#xa0;Hz; it gets %2&#xa0;Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executing GUS driver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator cannot run this game&apos;s sound devices below %1&#xa0;Hz: their filters need a higher mixer rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <comment>OtherSndCardsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sound Blaster card to be emulated.</source>
        <comment>SndBlasterTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Sound Blaster to value &apos;#PrefsSndCard&apos;.</source>
        <comment>SndSetSndBlasterToText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>NoneSbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Blaster mixer modifies DOSBox mixer</source>
        <comment>SndBlasterMixerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use #SbPro</source>
        <comment>SndBlasterUseProText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Blaster base address</source>
        <comment>SndSetSbBaseAdrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ and DMA settings</source>
        <comment>SndDmaTitleShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC speaker sample rate…</source>
        <comment>SndSetPcSampleRateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Sound Blaster settings</source>
        <comment>ResetSbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Gravis Ultrasound</source>
        <comment>EnableGusText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravis Ultrasound for &apos;#GameTitle&apos;</source>
        <comment>GusTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C:/ULTRASND (Drive C: folder)</source>
        <comment>GusUltradirLine1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T:/ULTRASND (Toolbox folder)</source>
        <comment>GusUltradirLine2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox will start without the GUS driver: ULTRAMID.EXE is not in #Ultradir. Copy the GUS driver files into that folder, or choose the other ULTRASND folder.</source>
        <comment>GusDriverMissingText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUS base address</source>
        <comment>SndSetGusBaseAdrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set GUS sample rate</source>
        <comment>SndSetGusSamplerateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandy Sound Card</source>
        <comment>TandySndText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tandy Sound to</source>
        <comment>TandySetToText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For &apos;Auto&apos;, emulation is present only if #GraphicsModeMachineText is set to &apos;tandy&apos;.</source>
        <comment>TandySubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to set a different sample rate for this rate setting, please de-activate &apos;#SetGlobalRateCheckbText&apos; in &apos;#TbSndMixerText&apos;.</source>
        <comment>PcSndGlobalrateSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Sound Rate</source>
        <comment>SetGlobalRateCheckbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixer settings</source>
        <comment>TbSndMixerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tandy sample rate</source>
        <comment>SndSetTandysamplerateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disney Sound</source>
        <comment>DisneyTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Disney Sound</source>
        <comment>DisneyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostly capable with games supporting the Disney Sound System, also known as Covox Speech Thing.</source>
        <comment>DisneySubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC speaker settings</source>
        <comment>SndPcSpeakerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below, select an OPL mode:</source>
        <comment>SndOpl73DescrText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set OPL sample rate…</source>
        <comment>OplRateSetText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set loudness amount of selected sound output device.</source>
        <comment>MixerTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are the volume controls for the sound cards.</source>
        <comment>MixerDescr1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each one can be controlled separately. </source>
        <comment>MixerDescr2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness modifier</source>
        <comment>MixerLoudnModifierText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <comment>MixerLeftText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <comment>MixerRightText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move both sliders simultaneously</source>
        <comment>MixerSimultanText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute this sound source</source>
        <comment>MixerMuteThisText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Vol.</source>
        <comment>MixerMasterText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC speaker</source>
        <comment>PcSpeakerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD Audio</source>
        <comment>SndCdAudioText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further Mixer settings</source>
        <comment>MixerSettingsTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixer sample rate</source>
        <comment>MixerRateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset loudness amount…</source>
        <comment>ResetLdnessAmntMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a MIDI output device:</source>
        <comment>MidiDeviceSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need some specialized configuration, enter a value here:</source>
        <comment>MidiConfigSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midiconfig=</source>
        <comment>MidiConfigText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special configuration options for the device driver.</source>
        <comment>MidiConfigDescrtext1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is usually the id of the device you want to use.</source>
        <comment>MidiConfigDescrtext2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When using a Roland MT-32 rev. 0 as MIDI output device, some games may require a delay in order to prevent &apos;buffer overflow&apos; issues. In that case, tick &apos;delaysysex&apos;</source>
        <comment>MidiDelaySubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI stuff will be achieved.</source>
        <comment>SndMidiNoneText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MPU-401 uses the UART mode to send and receive MIDI data without modifying them.</source>
        <comment>SndMidiUartText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Intelligent mode, DOSBox acts as an 8-track sequencer and metronome, and offers other things required to fulfill MIDI stuff.</source>
        <comment>SndMidiIntelText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List MIDI devices within DOSBox</source>
        <comment>ListMidiDbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Device</source>
        <comment>MidiDeviceText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox will count your connected MIDI devices now, ordered by number.</source>
        <comment>ListMidiPreText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When DOSBox runs the ListMIDI command, the resulting number listed on the left is the number which should be entered at &apos;Midiconfig&apos;.</source>
        <comment>ListMidiExplanationText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start DOSBox to list MIDI devices now</source>
        <comment>ListMidiRunCmndText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a sample rate.</source>
        <comment>SndSelectSamplerateTitel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a sample rate for the #GusText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndSampleDescrText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a value for the #RateText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndSampleDescrText11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this, if you want to set the sound rates of all sound cards to this value.</source>
        <comment>PcSndRateSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all sound rates to the same value selected here</source>
        <comment>SetGlobalSndSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset sample rate</source>
        <comment>ResetSamplerateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <comment>SamplerateSbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUS sample rate</source>
        <comment>GusRateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandy sample rate</source>
        <comment>TandyrateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Sample rate</source>
        <comment>PcRateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPL Sample rate</source>
        <comment>OplRateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a base address for the #GusText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndBaseDescrText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a value for the #SbBaseTbText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndBaseDescrText11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base address</source>
        <comment>SbBaseTbText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Blaster settings</source>
        <comment>SndDmaSubtitleSblaster</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravis Ultrasound settings</source>
        <comment>SndDmaSubtitleGUS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset IRQ &amp;&amp; DMA settings</source>
        <comment>ResetDmaText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you plan to use the Serial function (see Network settings), you should select another IRQ number, not 3 or 4.</source>
        <comment>Sndirqwarn34text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you plan to use the IPX network function (see Network settings), you should select another IRQ number, not 11.</source>
        <comment>Sndirqwarn11text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sound</source>
        <comment>NosoundText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this to enable silent mode (see also &apos;nosound&apos; in DOSBox configuration file), but sound is still emulated though.</source>
        <comment>NoSoundDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Mixer settings</source>
        <comment>ResetMxrOtherSettingsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Blaster card</source>
        <comment>SndSbcardText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset loudness amount of #PrefsMxrResetTextStr.</source>
        <comment>ResetLdnessAmntTitleText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset loudness amount of #PrefsMxrResetTextStr.</source>
        <comment>ResetLdnessAmntTitleText11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All notes off</source>
        <comment>AllNotesOffText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable PC speaker emulation</source>
        <comment>SndPcSpeakerEnableText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below, select an OPL emulation:</source>
        <comment>SndOpl73DescrText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below, select the type of MPU-401 to be emulated:</source>
        <comment>MpuSubtext</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset sample rate of Tandy as well</source>
        <comment>TandyResetAlsoRateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset sample rate of GUS as well</source>
        <comment>GusResetAlsoRateText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset volume amount of all devices at once</source>
        <comment>ResetLdnessAllText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator has no Gravis UltraSound on the %1 machine; the game runs without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator&apos;s %1 machine has no IRQ %2 for the Sound Blaster; it gets IRQ %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Game Blaster has no Sound Blaster channel, so the run does not get this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sound Blaster is chosen, so the run does not get this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen sound devices have no FM or CMS chips, so the run does not get this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator has no Gravis UltraSound on the %1 machine, so the run does not get this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GUS is switched off, so the run does not get this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PC speaker is switched off, so the run does not get this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game mounts no CD image, so the run does not get this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DOSBox version sets this sample rate itself.</source>
        <comment>SndRateSetItselfText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game uses one sample rate for every device.</source>
        <comment>SndOneRateForAllText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices in grey are not offered by this DOSBox version; DualOpl2 goes with OPL2, OPL3Gold with OPL3.</source>
        <comment>SndOplGreyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the PC-98 machine DOSBox-X emulates the Sound Blaster 16 only.</source>
        <comment>SndPc98OnlySb16Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI devices</source>
        <comment>ListMidiWndwTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base address</source>
        <comment>SndSelectBaseAdressTitle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialFolders</name>
    <message>
        <source>A file stands where this folder belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this folder, as %1 gives it, is not written in the system&apos;s character encoding (UTF-8): the program cannot name it to the system, and would make another folder instead. Rename the folder, or name another one in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder, or the folder that holds it, belongs to another account, which could change what the program keeps in it. Choose a folder of your own for the program&apos;s data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Morvalinth cannot write in its data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth cannot create its data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save was cut short just before its new file took the place of the old one. The new file is complete and holds the changes of that save. Use it in place of the old file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the Old File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save was cut short before it ended. Its unfinished copies were removed; the files themselves are as they were saved last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save was cut short before it ended. Its unfinished copies could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupFiles</name>
    <message>
        <source>The games list could not be read completely, so it has been restored from its backup copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged list has been kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been restored from the copy &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games list could not be read completely, and none of its backup copies could be read whole either. The list and its copies are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup copies that could not be read whole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files exist but cannot be read. They are left as they are and are not saved over, so changes made to what they hold are not kept until they can be read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of this settings file could not be read. The values it could not give keep their standard values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends after line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading stopped at line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be kept aside, so it is not saved over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings were saved by a newer version of Morvalinth. This version does not read them and will not save over them, so changes made to them now are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) should hold a number: line(s) %1.</source>
        <translation>
            <numerusform>%n line should hold a number: line %1.</numerusform>
            <numerusform>%n lines should hold a number: lines %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The games list could not be read completely. Its backup copy is shown, but the damaged list could not be kept aside, so nothing is saved over it in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy shown is &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged list could not be kept aside: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartvorgangModul</name>
    <message>
        <source>Morvalinth startup process</source>
        <comment>MvStartVorgangTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special folders check</source>
        <comment>MvStartVorgang0Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Games List array</source>
        <comment>MvStartVorgang1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for Preferences</source>
        <comment>MvStartVorgang20Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to read preferences</source>
        <comment>MvStartVorgang30Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for DOS settings</source>
        <comment>MvStartVorgang40Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to read DOS settings</source>
        <comment>MvStartVorgang50Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix path to games</source>
        <comment>MvStartVorgang51Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Display default values</source>
        <comment>MvStartVorgang60Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set drive default values</source>
        <comment>MvStartVorgang61Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set drive cylinder default values</source>
        <comment>MvStartVorgang62Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set CPU default values</source>
        <comment>MvStartVorgang63Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Memory default values</source>
        <comment>MvStartVorgang64Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Sound default values</source>
        <comment>MvStartVorgang65Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set MIDI default values</source>
        <comment>MvStartVorgang66Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Input Devices default values</source>
        <comment>MvStartVorgang67Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Network default values</source>
        <comment>MvStartVorgang68Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set other default values</source>
        <comment>MvStartVorgang69Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking base drive C: name</source>
        <comment>MvStartVorgang70Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting and removing too many slashes from paths</source>
        <comment>MvStartVorgang71Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read path to Morvalinth application</source>
        <comment>MvStartVorgang80Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for toolbox app settings</source>
        <comment>MvStartVorgang90Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to read toolbox application settings</source>
        <comment>MvStartVorgang91Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Mixer maximal value</source>
        <comment>MvStartVorgang92Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking MIDI values</source>
        <comment>MvStartVorgang93Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for toolbox games settings</source>
        <comment>MvStartVorgang100Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set toolbox games settings</source>
        <comment>MvStartVorgang101Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to read toolbox games settings</source>
        <comment>MvStartVorgang103Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set drive paths to the toolbox entries</source>
        <comment>MvStartVorgang105Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking game information content</source>
        <comment>MvStartVorgang106Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Captures folder settings</source>
        <comment>MvStartVorgang109Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DOS Machine settings</source>
        <comment>MvStartVorgang110Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DOS keyboard settings</source>
        <comment>MvStartVorgang111Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting Mouse Sensitivity</source>
        <comment>MvStartVorgang120Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling code pages for the keyboard setting</source>
        <comment>MvStartVorgang121Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking serial ports</source>
        <comment>MvStartVorgang124Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DOSBox application package</source>
        <comment>MvStartVorgang125Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading DOSBox version</source>
        <comment>MvStartVorgang126Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for DOSBox application</source>
        <comment>MvStartVorgang127Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for DOSBox ports</source>
        <comment>MvStartVorgang128Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for DOSBox-X</source>
        <comment>MvStartVorgang129Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for DBGL</source>
        <comment>MvStartVorgang130Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for DOSBox Staging</source>
        <comment>MvStartVorgang132Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DBGL version</source>
        <comment>MvStartVorgang133Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking version of DOSBox port</source>
        <comment>MvStartVorgang134Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DOSBox Staging version</source>
        <comment>MvStartVorgang135Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking, whether Toolbox is part of Morvalinth application package</source>
        <comment>MvStartVorgang136Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking, if Toolbox has been copied into Application support</source>
        <comment>MvStartVorgang137Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games list will be filled</source>
        <comment>MvStartVorgang138Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for a RAM disk</source>
        <comment>MvStartVorgang139Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for copy of user&apos;s Games list</source>
        <comment>MvStartVorgang140Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for TOLBREK.EXE in Application Support</source>
        <comment>MvStartVorgang141Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for TOLBREK.EXE in the data folder</source>
        <comment>MvStartVorgang141Text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolboxCopy</name>
    <message>
        <source>%1: the folder could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Toolbox of the program was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 files copied</source>
        <translation>
            <numerusform>%1 file copied</numerusform>
            <numerusform>%1 files copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be copied</source>
        <translation>
            <numerusform>%1 could not be copied</numerusform>
            <numerusform>%1 could not be copied</numerusform>
        </translation>
    </message>
    <message>
        <source>Only part of the Toolbox was copied: %1, %2.</source>
        <comment>the counts of files copied and not copied</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolboxLists</name>
    <message>
        <source>A value is too long for the list: a line of it may hold %1 bytes at most.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolboxModul</name>
    <message>
        <source>Copy Morvalinth-internal Toolbox to Application Support folder…</source>
        <comment>CopyFilesMainWndwText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Morvalinth-internal Toolbox to the data folder…</source>
        <comment>CopyFilesMainWndwText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Toolbox files to Application Support…</source>
        <comment>CopyFilesMainMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Toolbox files to the data folder…</source>
        <comment>CopyFilesMainMenuText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Toolbox included</source>
        <comment>ToolbAboutText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Toolbox folder yet. Copy the Toolbox to Application Support first, then put #File into it.</source>
        <comment>EntryNoCopyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Toolbox folder yet. Copy the Toolbox to the data folder first, then put #File into it.</source>
        <comment>EntryNoCopyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry&apos;s program is not in your Toolbox folder. Put it here: #File</source>
        <comment>EntryMissingText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the information program DB-INFO.BAT to Application Support?</source>
        <comment>CopyTolbrekTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the information program DB-INFO.BAT to the data folder?</source>
        <comment>CopyTolbrekTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will copy the current version of Morvalinth&apos;s own DOSBox information program, DB-INFO.BAT, into the Toolbox folder in the Application Support folder of Morvalinth. Your Toolbox copy holds another version of it.</source>
        <comment>CopyTolbrekDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will copy the current version of Morvalinth&apos;s own DOSBox information program, DB-INFO.BAT, into the Toolbox folder in the data folder of Morvalinth, #DataFolder. Your Toolbox copy holds another version of it.</source>
        <comment>CopyTolbrekDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again with this version</source>
        <comment>CopyTolbrekDontAskText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Toolbox folder can hold these DOS programs and games:</source>
        <comment>ToolbDescr1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is Morvalinth&apos;s own DOS batch program that lists the DOSBox settings in effect. Its list helps when you ask others for help with a game.</source>
        <comment>ToolbDescr2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAMES</source>
        <comment>ToolbDescr3Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Toolbox has entries for some freely available games, for example &apos;Airlift Rescue&apos;, a helicopter rescue game for DOS, and &apos;Mah Jongg V-G-A&apos;, a tile game.</source>
        <comment>ToolbDescr4Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When installing this driver be sure to set its IRQ to 7 instead of 5 automatically offered,</source>
        <comment>ToolbDescr8Text1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;cause DOSBox standard IRQ is set to 7!</source>
        <comment>ToolbDescr8Text2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the driver files into the folder SB16INST of your Toolbox folder.</source>
        <comment>ToolbDescr9Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVGAPATCH:</source>
        <comment>ToolbDescr10Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool to patch svga256.drv to make it VESA compliant. This may be useful if you want to run windows 3.1 or WfW 3.11, but there exists no driver for your video adapter for GUIs. SVGA256.DRV is included in WfW, but the driver itself can be downloaded from the net from various places (do a search for SVGA.EXE).</source>
        <comment>ToolbDescr11Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S3DRIVERS:</source>
        <comment>ToolbDescr12Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With SVGAPATCH installed, you can set Windows to use these S3 drivers.</source>
        <comment>ToolbDescr13Text1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the driver files into the folder S3DRVRS of your Toolbox folder.</source>
        <comment>ToolbDescr13Text2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With these drivers you can run Windows at 1024x768 with 64k colours (large or small fonts).</source>
        <comment>ToolbDescr13Text3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS applications and games for the Morvalinth Toolbox:</source>
        <comment>ToolboxTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S3 Graphic drivers</source>
        <comment>Toolb4GametitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In installed Windows setup.exe, choose these files in &apos;Display/other&apos; section.</source>
        <comment>ToolbGame4ExeText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tool should patch svga256.drv to make it VESA compliant.</source>
        <comment>ToolbGame6Text1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svga256.drv (which is usually located in C:/WINDOWS/SYSTEM) is a 256 color video driver included in WfW 3.11 with support for special graphics chipsets only.</source>
        <comment>ToolbGame6Text2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More information about it in the Help menu in &apos;#HelpSVGAPatchText&apos;.</source>
        <comment>ToolbGame6Text3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an DOS ASCII character listing application.</source>
        <comment>ToolbAppAscitabDescrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Toolbox files to Application Support.</source>
        <comment>CopyFilesTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Toolbox files to the data folder.</source>
        <comment>CopyFilesTitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth&apos;s own Application Support folder.</source>
        <comment>CopyFilesDescr1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth&apos;s own data folder, #DataFolder.</source>
        <comment>CopyFilesDescr1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#TheFiles has been copied into the Application Support folder of Morvalinth.</source>
        <comment>CopyFilesCompleteText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#TheFiles has been copied into the data folder of Morvalinth, #DataFolder.</source>
        <comment>CopyFilesCompleteText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-copied files will not be overwritten with this task.</source>
        <comment>CopyFilesDescr2Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Toolbox files to Application Support folder</source>
        <comment>CopyFilesMainWndwShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Toolbox files to the data folder</source>
        <comment>CopyFilesMainWndwShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a remake of the Apple ][ game called &apos;Choplifter&apos;.</source>
        <comment>ToolbGame1Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note on the game (its readme file says more):</source>
        <comment>ToolbGmsInvText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Space Invaders clones for the PC differ a good deal</source>
        <comment>ToolbGmsInvText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the arcade machine; this one was written to come</source>
        <comment>ToolbGmsInvText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closer to it, out of fondness for the original.</source>
        <comment>ToolbGmsInvText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arcade game of the late 1970s was, for many players,</source>
        <comment>ToolbGmsInvText5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first meeting with a computer and the start of a lasting</source>
        <comment>ToolbGmsInvText6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interest in what a little memory, a screen and a few</source>
        <comment>ToolbGmsInvText7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controls could do. The rows of invaders march down,</source>
        <comment>ToolbGmsInvText8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed up as they thin out, and the bunkers crumble</source>
        <comment>ToolbGmsInvText9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under fire from both sides, as they did back then.</source>
        <comment>ToolbGmsInvText10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is meant as a tribute to that arcade classic</source>
        <comment>ToolbGmsInvText11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and to the company that first brought it to the halls.</source>
        <comment>ToolbGmsInvText12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Mah Jongg -V-G-A-&quot; is a high-tech simulation of the ancient Chinese game of Mah Jongg.</source>
        <comment>ToolbGame4Text1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some historians trace Mah Jongg back more than 25 centuries!</source>
        <comment>ToolbGame4Text2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is like Missile Command, but with a feel of its own.</source>
        <comment>ToolbGmsPtroopText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was most popular on Apple II computers.</source>
        <comment>ToolbGmsPtroopText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC port is CGA-based and QUITE hard.</source>
        <comment>ToolbGmsPtroopText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So if you are looking for a challenge, you may have found it.</source>
        <comment>ToolbGmsPtroopText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A classic-style racing game on a public road with two</source>
        <comment>ToolbGmsTurbocarText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lanes: one with traffic going your way and one with</source>
        <comment>ToolbGmsTurbocarText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>traffic coming towards you.</source>
        <comment>ToolbGmsTurbocarText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change lanes at any time to overtake cars or avoid oncoming traffic.</source>
        <comment>ToolbGmsTurbocarText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may crash into other cars as often as you like, but</source>
        <comment>ToolbGmsTurbocarText5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>then you must speed up again from a standing start,</source>
        <comment>ToolbGmsTurbocarText6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wasting valuable time. The game gives you a time limit,</source>
        <comment>ToolbGmsTurbocarText7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mah Jongg for Windows is the Windows&#xa0;3.1 version of &quot;Mah Jongg -V-G-A-&quot;.</source>
        <comment>ToolbGmsMjWinText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a high-tech simulation of the ancient Chinese game of Mah Jongg.</source>
        <comment>ToolbGmsMjWinText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some historians trace Mah Jongg back more than 25 centuries!</source>
        <comment>ToolbGmsMjWinText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild a molecule by moving its atoms about a small labyrinth.</source>
        <comment>ToolbGmsAtmsText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The atoms move freely in 4 directions, but they stop</source>
        <comment>ToolbGmsAtmsText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only when they run into a wall or another atom.</source>
        <comment>ToolbGmsAtmsText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game requires Windows&#xa0;3.1 or a newer version.</source>
        <comment>ToolbGmsAtmsText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHALMA, in German, is basically &apos;Swedish Halma&apos;, a logic</source>
        <comment>ToolbGmsShalmaText1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game whose origin can no longer be placed exactly.</source>
        <comment>ToolbGmsShalmaText2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some sources say the game comes from Sweden, others that a</source>
        <comment>ToolbGmsShalmaText3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prisoner played it in the Bastille in France.</source>
        <comment>ToolbGmsShalmaText4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal is to empty the 33 fields of the board by jumping</source>
        <comment>ToolbGmsShalmaText5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one cone over another until a single cone is left.</source>
        <comment>ToolbGmsShalmaText6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game requires Windows&#xa0;3.1 or a newer version.</source>
        <comment>ToolbGmsShalmaText7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <comment>ToolbGmsShalmaText8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document is not in your Toolbox folder. Put the file #File into the folder #Folder of your Toolbox folder to read it here.</source>
        <comment>DocumentMissingText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[The document is longer; only its beginning is shown.]</source>
        <comment>DocumentCutText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file #File is not a text document.</source>
        <comment>DocumentNotTextText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information program DB-INFO.BAT could not be replaced; the old one stays.</source>
        <comment>InformationProgramFailedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found</source>
        <comment>EntryFoundText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <comment>EntryNotFoundText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of built-in entries %1 could not be read. The built-in entries are used in this run, and the file is kept as it is.</source>
        <comment>ToolboxListRefusedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of built-in entries %1 could not be read. The entries of the older list %2 are used in this run, and the file is kept as it is.</source>
        <comment>ToolboxListOlderUsedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written by a newer version of Morvalinth (revision %1).</source>
        <comment>ToolboxListNewerText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Its second line says %1 entries; this list holds %2.</source>
        <comment>ToolboxListWrongCountText</comment>
        <translation>
            <numerusform>Its second line says %1 entry; this list holds %2.</numerusform>
            <numerusform>Its second line says %1 entries; this list holds %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>It could not be read to its end: line %1 (%2).</source>
        <comment>ToolboxListDamagedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file that can be read.</source>
        <comment>ToolboxListUnreadableText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of built-in entries could not be saved.</source>
        <comment>ToolboxListNotSavedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;Internal Games&quot; could not be created.</source>
        <comment>InternalGamesFolderFailedText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong, the files have not been copied.</source>
        <comment>CopyFilesErrText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… but earning points increases it.</source>
        <comment>ToolbGmsTurbocarText8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUND BLASTER 16 DRIVERS FOR WINDOWS 3.1x</source>
        <comment>ToolbDescr7Text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Blaster driver</source>
        <comment>Toolb5GametitleText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the Toolbox</source>
        <comment>ToolboxAboutWindowTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the Toolbox…</source>
        <comment>CopyToolboxButtonText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolitemtexts</name>
    <message>
        <source>Add Game…</source>
        <comment>AddGameShortText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add…</source>
        <comment>AdditemText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add game entry…</source>
        <comment>AddGameText</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VadiConfigFile</name>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerContent</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a file name in a title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wizards</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>emulator::EmulatorRun</name>
    <message>
        <source>DOSBox could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox was stopped by the signal %1 when told to quit; what the game wrote last may be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox ended unexpectedly (it crashed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox has ended with exit status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox stopped on an error of its own and did not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox was ended from outside by the signal %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSBox stopped on an error of its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwindow::GamesListWidget</name>
    <message>
        <source>Entries in italics wait for their program in your Toolbox folder: point at one to see which file belongs where.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menus::MenuActions</name>
    <message>
        <source>The help page could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help could not be shown: this computer has no program set up to show web pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help is the file %1. Open it in a web browser, or choose a default web browser in the desktop&apos;s settings and press F1 again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preferences::EmulatorPathsPage</name>
    <message>
        <source>Installed emulators:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings::CountSerialPortsWindow</name>
    <message numerus="yes">
        <source>Counted again at %1: still %n serial port(s).</source>
        <translation>
            <numerusform>Counted again at %1: still %n serial port.</numerusform>
            <numerusform>Counted again at %1: still %n serial ports.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>settings::MixerSettingsDialog</name>
    <message>
        <source>Blocksize:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prebuffer:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::FolderWalkWindow</name>
    <message>
        <source>Looking through a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth looks through &quot;%1&quot; for links that lead out of it, before DOS is given the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 entries read so far.</source>
        <translation>
            <numerusform>%1 entry read so far.</numerusform>
            <numerusform>%1 entries read so far.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::RunOutputsWindow</name>
    <message>
        <source>Putting away a run&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth puts what the run wrote (its captures, recordings and screenshots) in %1. Onto another disk a big recording takes a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the files in their places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a folder&apos;s path, in quotes</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::VersionQueryWindow</name>
    <message>
        <source>Asking an emulator its version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvalinth asks &quot;%1&quot; which version it is, and waits for its answer. If you stop waiting, the program is taken for one that did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::CopyToolboxSheet</name>
    <message>
        <source>Copy Toolbox files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
