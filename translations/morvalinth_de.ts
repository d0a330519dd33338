<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version </source>
        <comment>AboutVersionText</comment>
        <translation>Version </translation>
    </message>
    <message>
        <source>A front end for running DOS games in DOSBox, made by its contributors.</source>
        <comment>AboutMakerText</comment>
        <translation>Eine Oberfläche, mit der DOS-Spiele in DOSBox laufen, entwickelt von den Mitwirkenden an Morvalinth.</translation>
    </message>
    <message>
        <source>DOSBox is free software of its own authors, distributed under the GNU General Public License. Morvalinth starts it as a separate program. DOSBox comes with no warranty; its license can be read in the emulator&apos;s own documentation (on Debian: /usr/share/doc/dosbox/copyright).</source>
        <comment>AboutDosboxNoticeText</comment>
        <translation>DOSBox ist freie Software, die ihre eigenen Autoren entwickeln, und steht unter der GNU General Public License. Morvalinth startet sie als eigenes Programm. DOSBox wird ohne jede Gewährleistung geliefert; ihre Lizenz ist in der eigenen Dokumentation des Emulators nachzulesen (unter Debian: /usr/share/doc/dosbox/copyright).</translation>
    </message>
    <message>
        <source>No emulator has been found yet.</source>
        <comment>AboutNoEmulatorText</comment>
        <translation>Es wurde noch kein Emulator gefunden.</translation>
    </message>
    <message>
        <source>DOSBox is copyright of its authors and is licensed under the GNU GPL.</source>
        <comment>AboutVadiNoticeText</comment>
        <translation>Das Urheberrecht an DOSBox liegt bei ihren Autoren; sie steht unter der GNU GPL.</translation>
    </message>
</context>
<context>
    <name>AddGameTexts</name>
    <message>
        <source>Add a game to the Morvalinth games list:</source>
        <comment>AddGameTitle</comment>
        <translation>Ein Spiel zur Spieleliste von Morvalinth hinzufügen:</translation>
    </message>
    <message>
        <source>Game comes on Floppy disk or image</source>
        <comment>AddGmsComesOnFloppyText</comment>
        <translation>Das Spiel liegt auf Diskette oder als Diskettenabbild vor</translation>
    </message>
    <message>
        <source>Game is located as file on Mac hard disk</source>
        <comment>AddGmsComesOnHddText</comment>
        <translation>Das Spiel liegt als Datei auf der Mac-Festplatte</translation>
    </message>
    <message>
        <source>Game is located as files on the hard disk</source>
        <comment>AddGmsComesOnHddText</comment>
        <translation>Das Spiel liegt als Dateien auf der Festplatte</translation>
    </message>
    <message>
        <source>Game comes on CD-ROM or CD-ROM Image</source>
        <comment>AddGmsComesOnCdText</comment>
        <translation>Das Spiel liegt auf CD-ROM oder als CD-Abbild vor</translation>
    </message>
    <message>
        <source>Game comes on hard disk drive image</source>
        <comment>AddGmsComesOnHddimageText</comment>
        <translation>Das Spiel liegt als Festplattenabbild vor</translation>
    </message>
    <message>
        <source>Determine whether the #TypeFloppyText is a folder or an image file:</source>
        <comment>AddGmsFldrorimageDescrText</comment>
        <translation>Wählen Sie, ob als #TypeFloppyText ein Ordner oder eine Abbilddatei dient:</translation>
    </message>
    <message>
        <source>Select the folder to be mounted as Floppy drive:</source>
        <comment>AddGmsFldrorimageDescrText0</comment>
        <translation>Wählen Sie den Ordner, der als Diskettenlaufwerk eingebunden werden soll:</translation>
    </message>
    <message>
        <source>Select an image as Drive A:</source>
        <comment>DriveAselimgText</comment>
        <translation>Ein Abbild als Laufwerk A: wählen</translation>
    </message>
    <message>
        <source>Do you want to browse to the game by folder or by DOS application?</source>
        <comment>AddGmsPnl2TitleText</comment>
        <translation>Möchten Sie das Spiel über einen Ordner oder über ein DOS-Programm suchen?</translation>
    </message>
    <message>
        <source>Select a specific DOS application</source>
        <comment>AddGmsPnl2Radio1Text</comment>
        <translation>Ein bestimmtes DOS-Programm wählen</translation>
    </message>
    <message>
        <source>Choosing this option, after creating the game entry you may need to open the drive C: settings to select a specific DOS application located in this folder.</source>
        <comment>AddGmsPathtoC1subtext</comment>
        <translation>Mit dieser Option müssen Sie nach dem Anlegen des Spieleintrags eventuell die Einstellungen von Laufwerk C: öffnen, um ein bestimmtes DOS-Programm in diesem Ordner zu wählen.</translation>
    </message>
    <message>
        <source>The folder containing the file will be used as drive C: in the game profile settings.</source>
        <comment>AddGmsPathtoC2subtext1</comment>
        <translation>Der Ordner, der die Datei enthält, wird in den Einstellungen des Spielprofils als Laufwerk C: verwendet.</translation>
    </message>
    <message>
        <source>If the game expects to be located in a subfolder of drive C:, you may need to alter the &apos;Drive C:&apos; settings after creating the game profile.</source>
        <comment>AddGmsPathtoC2subtext2</comment>
        <translation>Erwartet das Spiel, in einem Unterordner von Laufwerk C: zu liegen, müssen Sie nach dem Anlegen des Spielprofils eventuell die Einstellungen von „Laufwerk C:“ ändern.</translation>
    </message>
    <message>
        <source>Select an image as CD-ROM drive:</source>
        <comment>DriveCDselimgText</comment>
        <translation>Ein Abbild als CD-ROM-Laufwerk wählen:</translation>
    </message>
    <message>
        <source>Drive letter of CD-ROM:</source>
        <comment>AddGmsPnl3CdDriveLtrText</comment>
        <translation>Laufwerksbuchstabe der CD-ROM:</translation>
    </message>
    <message>
        <source>Do you want to add a drive C: to the game profile?</source>
        <comment>AddGmsFldrCTitleText</comment>
        <translation>Möchten Sie dem Spielprofil ein Laufwerk C: hinzufügen?</translation>
    </message>
    <message>
        <source>This folder can be set in the Preferences window.</source>
        <comment>AddGmsPnl4BasedriveCsubtext</comment>
        <translation>Dieser Ordner lässt sich im Fenster „Einstellungen“ festlegen.</translation>
    </message>
    <message>
        <source>Select an image as Drive C:</source>
        <comment>DriveCselimgText</comment>
        <translation>Ein Abbild als Laufwerk C: wählen</translation>
    </message>
    <message>
        <source>The selected item will be used as drive C: in the game profile settings.</source>
        <comment>AddGmsFldrCsubtext</comment>
        <translation>Das gewählte Objekt wird in den Einstellungen des Spielprofils als Laufwerk C: verwendet.</translation>
    </message>
    <message>
        <source>If the game you want to add to the games list is located within a hard disk drive image, please select the appropriate hard disk drive image now.</source>
        <comment>AddGms5TitleText</comment>
        <translation>Liegt das Spiel, das Sie zur Spieleliste hinzufügen möchten, in einem Festplattenabbild, wählen Sie jetzt bitte das passende Festplattenabbild.</translation>
    </message>
    <message>
        <source>Please enter a game title for the new game entry now:</source>
        <comment>AddGmsPnl6TitleText</comment>
        <translation>Bitte geben Sie jetzt einen Spieltitel für den neuen Spieleintrag ein:</translation>
    </message>
    <message>
        <source>Read game description from file &apos;FILE_ID.DIZ&apos;</source>
        <comment>AddFileidDizText</comment>
        <translation>Spielbeschreibung aus der Datei „FILE_ID.DIZ“ lesen</translation>
    </message>
    <message>
        <source>If you need to install the game from floppy disk image, CD-ROM or CD-ROM image, select the appropriate option. But if it is already stored on your hard disk, select &apos;#AddGmsComesOnHddText&apos; instead.</source>
        <comment>AddGmsComesOnDescrText</comment>
        <translation>Müssen Sie das Spiel von einem Diskettenabbild, einer CD-ROM oder einem CD-Abbild installieren, wählen Sie die passende Option. Liegt es aber bereits auf Ihrer Festplatte, wählen Sie stattdessen „#AddGmsComesOnHddText“.</translation>
    </message>
    <message>
        <source>Read from file &apos;FILE_ID.DIZ&apos;</source>
        <comment>AddFileidDizShortText</comment>
        <translation>Aus der Datei „FILE_ID.DIZ“ lesen</translation>
    </message>
    <message>
        <source>If the game comes on multiple CD-ROMs, you can select them later in the toolbar item &apos;CD&apos;.</source>
        <comment>AddGmsFldrorimageSubtext</comment>
        <translation>Liegt das Spiel auf mehreren CD-ROMs vor, können Sie diese später im Symbolleisteneintrag „CD“ wählen.</translation>
    </message>
</context>
<context>
    <name>AppSupportFolders</name>
    <message>
        <source>The folder is missing or cannot be written.</source>
        <translation>Der Ordner fehlt oder ist nicht beschreibbar.</translation>
    </message>
</context>
<context>
    <name>AppSupportPane</name>
    <message>
        <source>The folder &quot;%1&quot; is not in the Configurations folder any more.</source>
        <translation>Der Ordner „%1“ liegt nicht mehr im Ordner „Configurations“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed.</source>
        <translation>„%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a profile folder; it was not removed.</source>
        <translation>„%1“ ist kein Profilordner; er wurde nicht entfernt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; still holds files; it was not removed.</source>
        <translation>Der Ordner „%1“ enthält noch Dateien; er wurde nicht entfernt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds the hidden folder &quot;%2&quot;; it was not removed.</source>
        <translation>Der Ordner „%1“ enthält den versteckten Ordner „%2“; er wurde nicht entfernt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed.</source>
        <translation>Der Ordner „%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not in the profile folder any more.</source>
        <translation>Die Datei „%1“ liegt nicht mehr im Profilordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; it was not removed.</source>
        <translation>„%1“ ist keine Datei; sie wurde nicht entfernt.</translation>
    </message>
</context>
<context>
    <name>AutoSave</name>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Morvalinth keeps them and saves them as soon as the disk takes them again; until then, quitting tries once more.</source>
        <translation>Morvalinth behält sie und speichert sie, sobald der Datenträger sie wieder annimmt; bis dahin wird es beim Beenden noch einmal versucht.</translation>
    </message>
</context>
<context>
    <name>AutoeTexts</name>
    <message>
        <source>Execute these commands before game start:</source>
        <comment>AutoeWndw1CommonText</comment>
        <translation>Diese Befehle vor dem Spielstart ausführen:</translation>
    </message>
    <message>
        <source>Before running #GameTitle execute these commands:</source>
        <comment>AutoeWndw1GameText</comment>
        <translation>Vor dem Start von „#GameTitle“ diese Befehle ausführen:</translation>
    </message>
    <message>
        <source>Add another line…</source>
        <comment>AutoEditAddText</comment>
        <translation>Weitere Zeile hinzufügen…</translation>
    </message>
    <message>
        <source>Delete marked line…</source>
        <comment>AutoEditDelText</comment>
        <translation>Markierte Zeile löschen…</translation>
    </message>
    <message>
        <source>Set the path line in AUTOEXEC section:</source>
        <comment>PathTitleText</comment>
        <translation>Die PATH-Zeile im Abschnitt AUTOEXEC festlegen:</translation>
    </message>
    <message>
        <source>The %PATH% part makes sure to not overwrite the current DOS path, &quot;PATH=Z:/&quot;, but to append your additions.</source>
        <comment>PathSubText</comment>
        <translation>Der Teil %PATH% sorgt dafür, dass der aktuelle DOS-Pfad „PATH=Z:/“ nicht überschrieben wird, sondern Ihre Ergänzungen angehängt werden.</translation>
    </message>
    <message>
        <source>Set the System Files drive letter below:</source>
        <comment>AutoeSysDrvTitleText</comment>
        <translation>Legen Sie unten den Laufwerksbuchstaben der Systemdateien fest:</translation>
    </message>
    <message>
        <source>System Files drive letter:</source>
        <comment>AutoeSysDrvPopupText</comment>
        <translation>Laufwerksbuchstabe der Systemdateien:</translation>
    </message>
    <message>
        <source>Default (Z:)</source>
        <comment>AutoedrvLttrZStr</comment>
        <translation>Standard (Z:)</translation>
    </message>
    <message>
        <source>Other:</source>
        <comment>AutoedrvLttrOtherStr</comment>
        <translation>Anderer:</translation>
    </message>
    <message>
        <source>Usually, there is no reason to set a different drive letter than the default one. Some games may require access to drive Z: of its own, but those games are very rare.</source>
        <comment>AutoeSysDrvDescr1Text</comment>
        <translation>Meist gibt es keinen Grund, einen anderen als den Standardbuchstaben festzulegen. Manche Spiele brauchen ein eigenes Laufwerk Z:, doch solche Spiele sind sehr selten.</translation>
    </message>
    <message>
        <source>It&apos;s not recommended to set the System Files drive to C:, because this is already the drive letter the games mostly expect to be stored on.</source>
        <comment>AutoeSysDrvDescr2Text</comment>
        <translation>Es ist nicht zu empfehlen, das Laufwerk der Systemdateien auf C: zu legen, denn auf diesem Laufwerk erwarten die meisten Spiele ihre eigenen Dateien.</translation>
    </message>
    <message>
        <source>In DOSBox, this can&apos;t be set to C: at the same time.</source>
        <comment>AutoeSysDrvDescr3Text</comment>
        <translation>In DOSBox lässt sich dies nicht gleichzeitig auf C: legen.</translation>
    </message>
    <message>
        <source>Your own games are already set to be stored on a C: drive.</source>
        <comment>AutoeSysDrvDescr4Text</comment>
        <translation>Ihre eigenen Spiele liegen bereits auf einem Laufwerk C:.</translation>
    </message>
    <message>
        <source>Use DOSBox default version value</source>
        <comment>DosVerDefaultText</comment>
        <translation>Standardwert von DOSBox für die Version verwenden</translation>
    </message>
    <message>
        <source>Reported DOS version:</source>
        <comment>ReportedDosVerText</comment>
        <translation>Gemeldete DOS-Version:</translation>
    </message>
    <message>
        <source>It&apos;s not required to set if the game runs fine with DOSBox default setting.</source>
        <comment>DosVerSubtext2</comment>
        <translation>Wenn das Spiel mit der Standardeinstellung von DOSBox gut läuft, muss sie nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Set DOSBox date to current date provided by this computer</source>
        <comment>DosVerDateUseCurrentText</comment>
        <translation>DOSBox-Datum auf das aktuelle Datum dieses Computers setzen</translation>
    </message>
    <message>
        <source>Set DOSBox date to custom date set below:</source>
        <comment>DosVerDateUseCustomText</comment>
        <translation>DOSBox-Datum auf das unten festgelegte Datum setzen:</translation>
    </message>
    <message>
        <source>January</source>
        <comment>DosVerDateJanText</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>DosVerDateFebText</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>DosVerDateMarText</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>DosVerDateAprText</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>DosVerDateMayText</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>DosVerDateJunText</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>DosVerDateJulText</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>DosVerDateAugText</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>DosVerDateSepText</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>DosVerDateOctText</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>DosVerDateNovText</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>DosVerDateDezText</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>This month will be sent to DOSBox as integer value &apos;#ListboxDateSelectedRowIndex&apos;.</source>
        <comment>AeDbDateSubtext</comment>
        <translation>Dieser Monat wird DOSBox als Zahl „#ListboxDateSelectedRowIndex“ übergeben.</translation>
    </message>
    <message>
        <source>Run DOSBox to test custom date</source>
        <comment>DosVerTestDateinDbText</comment>
        <translation>DOSBox starten, um das eigene Datum zu testen</translation>
    </message>
    <message>
        <source>Morvalinth reports: Current date is listed first:</source>
        <comment>AeDbDateMvRespond1</comment>
        <translation>Morvalinth meldet: Zuerst wird das aktuelle Datum angezeigt:</translation>
    </message>
    <message>
        <source>Morvalinth responds: Now trying to change the date:</source>
        <comment>AeDbDateMvRespond2</comment>
        <translation>Morvalinth antwortet: Das Datum wird jetzt geändert:</translation>
    </message>
    <message>
        <source>Morvalinth responds: Now testing the date:</source>
        <comment>AeDbDateMvRespond3</comment>
        <translation>Morvalinth antwortet: Das Datum wird jetzt getestet:</translation>
    </message>
    <message>
        <source>Path settings</source>
        <comment>PathToolbText</comment>
        <translation>Pfadeinstellungen</translation>
    </message>
    <message>
        <source>DOS version</source>
        <comment>DosVerTitleText</comment>
        <translation>DOS-Version</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DosVerDateText</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Open .BAT file</source>
        <comment>OpenBatFileTitleText</comment>
        <translation>.BAT-Datei öffnen</translation>
    </message>
    <message>
        <source>The System Files drive letter must be one letter from A to Y.</source>
        <comment>AutoeSysDrvInvalidText</comment>
        <translation>Der Laufwerksbuchstabe der Systemdateien muss ein Buchstabe von A bis Y sein.</translation>
    </message>
    <message>
        <source>The game already uses drive #DrvLtr: choose another System Files drive letter.</source>
        <comment>AutoeSysDrvInUseText</comment>
        <translation>Das Spiel verwendet bereits Laufwerk #DrvLtr: Wählen Sie einen anderen Laufwerksbuchstaben für die Systemdateien.</translation>
    </message>
    <message>
        <source>Runs leave these lines out, for the reason given after each. They stay stored:</source>
        <comment>AutoeLinesLeftOutText</comment>
        <translation>Diese Zeilen werden beim Start ausgelassen, jede aus dem dahinter genannten Grund. Sie bleiben gespeichert:</translation>
    </message>
    <message>
        <source>If a game requests a particular DOS version to be emulated, you can set it here.</source>
        <comment>DosVerSubText1</comment>
        <translation>Verlangt ein Spiel eine bestimmte emulierte DOS-Version, können Sie sie hier festlegen.</translation>
    </message>
    <message>
        <source>Clear AUTOEXEC.BAT content</source>
        <comment>AutoeWndw3Text</comment>
        <translation>Inhalt von AUTOEXEC.BAT leeren</translation>
    </message>
    <message>
        <source>Edit AUTOEXEC.BAT…</source>
        <comment>EditAutoeText</comment>
        <translation>AUTOEXEC.BAT bearbeiten…</translation>
    </message>
    <message>
        <source>This DOSBox version does not offer what the pages in grey set.</source>
        <comment>AutoePageNotOfferedText</comment>
        <translation>Die grau dargestellten Seiten stellen ein, was diese DOSBox-Version nicht bietet.</translation>
    </message>
</context>
<context>
    <name>AutoexecEditing</name>
    <message>
        <source>it would give DOS the system folder &quot;%1&quot;</source>
        <translation>sie würde DOS den Systemordner „%1“ geben</translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to the system folder &quot;%2&quot;</source>
        <translation>die Verknüpfung „%1“ im eingebundenen Ordner führt zum Systemordner „%2“</translation>
    </message>
    <message>
        <source>it names a variable the lines above do not set</source>
        <translation>sie nennt eine Variable, die die Zeilen darüber nicht setzen</translation>
    </message>
    <message>
        <source>it would have DOSBox write a file on this computer</source>
        <translation>sie würde DOSBox eine Datei auf diesem Computer schreiben lassen</translation>
    </message>
    <message>
        <source>its drive command, CONFIG or SET runs behind IF, CALL, FOR or a pipe, or after a label a GOTO can return to</source>
        <translation>ihr Laufwerksbefehl, CONFIG oder SET steht hinter IF, CALL, FOR oder einer Pipe oder nach einer Marke, zu der ein GOTO zurückkehren kann</translation>
    </message>
    <message>
        <source>it reaches DOSBox&apos;s own drive %1: or one of its drive programs</source>
        <translation>sie greift auf das DOSBox-eigene Laufwerk %1: oder auf eines der Laufwerksprogramme von DOSBox zu</translation>
    </message>
    <message>
        <source>DOSBox would read it as the start of another section of its configuration file</source>
        <translation>DOSBox würde sie als Beginn eines anderen Abschnitts ihrer Konfigurationsdatei lesen</translation>
    </message>
    <message>
        <source>it would have DOSBox take a folder or file of this computer for a setting</source>
        <translation>sie würde DOSBox einen Ordner oder eine Datei dieses Computers für eine Einstellung nehmen lassen</translation>
    </message>
    <message>
        <source>it would give DOS &quot;%1&quot;, which no game needs: the emulator&apos;s settings, the caches, the desktop session&apos;s files or shared memory</source>
        <translation>sie würde DOS „%1“ geben, was kein Spiel braucht: die Einstellungen des Emulators, die Zwischenspeicher, die Dateien der Desktop-Sitzung oder gemeinsamen Speicher</translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to &quot;%2&quot;, which no game needs: the emulator&apos;s settings, the caches, the desktop session&apos;s files or shared memory</source>
        <translation>die Verknüpfung „%1“ im eingebundenen Ordner führt zu „%2“, was kein Spiel braucht: die Einstellungen des Emulators, die Zwischenspeicher, die Dateien der Desktop-Sitzung oder gemeinsamen Speicher</translation>
    </message>
    <message>
        <source>it would give DOS &quot;%1&quot;, which is none of the game&apos;s own folders or disk images: choose it on a drive page instead</source>
        <translation>sie würde DOS „%1“ geben, das keiner der eigenen Ordner oder Abbilder des Spiels ist: Wählen Sie es stattdessen auf einer Laufwerksseite</translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names &quot;%2&quot;, which is no CD track beside it</source>
        <translation>die Cue-Datei „%1“ nennt „%2“, doch neben ihr liegt keine solche CD-Spur</translation>
    </message>
    <message>
        <source> (MM-DD-YYYY, %1-%2-%3)</source>
        <comment>the order DOS&apos;s DATE command takes: month, day, year</comment>
        <translation> (MM-TT-JJJJ, %1-%2-%3)</translation>
    </message>
    <message>
        <source>it would give DOS your home folder &quot;%1&quot;</source>
        <translation>sie würde DOS Ihren persönlichen Ordner „%1“ geben</translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to your home folder &quot;%2&quot;</source>
        <translation>die Verknüpfung „%1“ im eingebundenen Ordner führt zu Ihrem persönlichen Ordner „%2“</translation>
    </message>
    <message>
        <source>it would give DOS Morvalinth&apos;s data folder &quot;%1&quot;</source>
        <translation>sie würde DOS den Datenordner „%1“ von Morvalinth geben</translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to Morvalinth&apos;s data folder &quot;%2&quot;</source>
        <translation>die Verknüpfung „%1“ im eingebundenen Ordner führt zum Datenordner „%2“ von Morvalinth</translation>
    </message>
    <message>
        <source>it would give DOS a game&apos;s profile folder &quot;%1&quot;</source>
        <translation>sie würde DOS den Profilordner „%1“ eines Spiels geben</translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to a game&apos;s profile folder &quot;%2&quot;</source>
        <translation>die Verknüpfung „%1“ im eingebundenen Ordner führt zum Profilordner „%2“ eines Spiels</translation>
    </message>
    <message>
        <source>it would give DOS the system file &quot;%1&quot;</source>
        <translation>sie würde DOS die Systemdatei „%1“ geben</translation>
    </message>
    <message>
        <source>the link &quot;%1&quot; in the folder it mounts leads to the system file &quot;%2&quot;</source>
        <translation>die Verknüpfung „%1“ im eingebundenen Ordner führt zur Systemdatei „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than any cue sheet</source>
        <translation>„%1“ ist größer als jede Cue-Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no disk image of the kind the line mounts</source>
        <translation>„%1“ enthält kein Abbild der Art, die die Zeile einbindet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not chosen for this game: choose it on one of its drive pages to give it to DOS</source>
        <translation>„%1“ ist für dieses Spiel nicht gewählt: Wählen Sie es auf einer seiner Laufwerksseiten, um es DOS zu geben</translation>
    </message>
    <message>
        <source>DOSBox reads only the first %1 characters of a line, and would run it cut off</source>
        <translation>DOSBox liest nur die ersten %1 Zeichen einer Zeile und würde sie abgeschnitten ausführen</translation>
    </message>
    <message>
        <source>it holds a character that looks like a blank or shows nothing (%1), which DOS reads as other letters</source>
        <translation>sie enthält ein Zeichen, das wie ein Leerzeichen aussieht oder nichts zeigt (%1), und DOS liest es als andere Buchstaben</translation>
    </message>
    <message>
        <source>The PATH text &quot;%1&quot; holds a character that looks like a blank or shows nothing (%2), which DOS reads as other letters: DOS finds no program in the folder it stands in. Type a plain blank in its place, or take the character out.</source>
        <translation>Der PATH-Text „%1“ enthält ein Zeichen, das wie ein Leerzeichen aussieht oder nichts zeigt (%2), und DOS liest es als andere Buchstaben: DOS findet in dem Ordner, bei dem es steht, kein Programm. Tippen Sie an seiner Stelle ein gewöhnliches Leerzeichen, oder nehmen Sie das Zeichen heraus.</translation>
    </message>
</context>
<context>
    <name>AutoexecEditorDialog</name>
    <message>
        <source>Only the first %1 of the %2 pasted lines were taken: a game holds no more AUTOEXEC lines.</source>
        <translation>Nur die ersten %1 der %2 eingefügten Zeilen wurden übernommen: Ein Spiel fasst nicht mehr AUTOEXEC-Zeilen.</translation>
    </message>
</context>
<context>
    <name>ChoiceCaptions</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Abgeschaltet</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>Diskret</translation>
    </message>
    <message>
        <source>Impulse</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Serialmouse</source>
        <translation>Serielle Maus</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>The program &quot;%1&quot; was not started: DOS cannot reach it by any name. Rename the file to a DOS name of up to eight letters and an extension.</source>
        <translation>Das Programm „%1“ wurde nicht gestartet: DOS kann es unter keinem Namen erreichen. Benennen Sie die Datei in einen DOS-Namen mit bis zu acht Zeichen und einer Endung um.</translation>
    </message>
    <message>
        <source>DOS cannot change into the folder &quot;%1&quot;: it has no short name DOSBox can take. Mount the game folder itself as drive C, or rename the folder.</source>
        <translation>DOS kann nicht in den Ordner „%1“ wechseln: Er hat keinen Kurznamen, den DOSBox annimmt. Binden Sie den Spielordner selbst als Laufwerk C ein oder benennen Sie den Ordner um.</translation>
    </message>
    <message>
        <source>The [autoexec] section is too long for DOSBox, which may stop at start with &quot;Autoexec.bat file overflow&quot;.</source>
        <translation>Der Abschnitt [autoexec] ist zu lang für DOSBox, die beim Start mit „Autoexec.bat file overflow“ anhalten kann.</translation>
    </message>
    <message>
        <source>The emulator keeps a drive of its own on %1:, so its system files stay on Z:.</source>
        <translation>Der Emulator hat auf %1: ein eigenes Laufwerk, daher bleiben seine Systemdateien auf Z:.</translation>
    </message>
    <message>
        <source>Drive %1: holds the Toolbox, so the system files stay on drive Z: for this run. Choose another letter for them in the AUTOEXEC editor.</source>
        <translation>Laufwerk %1: enthält den Werkzeugkasten, daher bleiben die Systemdateien bei diesem Start auf Laufwerk Z:. Wählen Sie im AUTOEXEC-Editor einen anderen Buchstaben für sie.</translation>
    </message>
    <message>
        <source>Drive %1: is one of the game&apos;s drives, so the system files stay on drive Z: for this run. Choose another letter for them in the AUTOEXEC editor.</source>
        <translation>Laufwerk %1: ist eines der Laufwerke des Spiels, daher bleiben die Systemdateien bei diesem Start auf Laufwerk Z:. Wählen Sie im AUTOEXEC-Editor einen anderen Buchstaben für sie.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: a file of the game could answer its command in place of DOSBox&apos;s own program (a MOUNT.BAT in the folder DOS is in answers &quot;mount&quot;), so secure mode goes on before it, and secure mode refuses drive commands.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Eine Datei des Spiels könnte ihren Befehl anstelle des DOSBox-eigenen Programms beantworten (eine MOUNT.BAT im aktuellen DOS-Ordner beantwortet „mount“), daher wird der sichere Modus vor ihr eingeschaltet, und der sichere Modus verweigert Laufwerksbefehle.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: secure mode, which the preferences switch on before the game&apos;s own lines, refuses drive commands.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Der sichere Modus, den die Einstellungen vor den eigenen Zeilen des Spiels einschalten, verweigert Laufwerksbefehle.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it comes after the game&apos;s own lines have started a program, where secure mode refuses drive commands. Move it before them.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie steht, nachdem die eigenen Zeilen des Spiels ein Programm gestartet haben, wo der sichere Modus Laufwerksbefehle verweigert. Verschieben Sie sie davor.</translation>
    </message>
    <message>
        <source>The server name &quot;%1&quot; of serial port %2 holds blanks, which DOSBox cannot take; the port is set up without a server.</source>
        <translation>Der Servername „%1“ der seriellen Schnittstelle %2 enthält Leerzeichen, die DOSBox nicht annimmt; die Schnittstelle wird ohne Server eingerichtet.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The game has no usable profile name: &quot;%1&quot;.</source>
        <translation>Das Spiel hat keinen verwendbaren Profilnamen: „%1“.</translation>
    </message>
    <message>
        <source>Your own configuration file could not be copied, so it was not replaced.</source>
        <translation>Ihre eigene Konfigurationsdatei konnte nicht kopiert werden, daher wurde sie nicht ersetzt.</translation>
    </message>
    <message>
        <source>Not every line could be given to DOSBox.</source>
        <translation>Nicht jede Zeile konnte an DOSBox übergeben werden.</translation>
    </message>
    <message>
        <source>The DOSBox configuration file could not be written, so DOSBox was not started.</source>
        <translation>Die DOSBox-Konfigurationsdatei konnte nicht geschrieben werden, daher wurde DOSBox nicht gestartet.</translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name: the game runs in its own &quot;%1&quot; translation, not in the text of the language file &quot;%2&quot;.</source>
        <translation>DOSBox Staging liest nur ihre eigenen Übersetzungen, nach ihrem Sprachnamen: Das Spiel läuft in deren eigener Übersetzung „%1“, nicht im Text der Sprachdatei „%2“.</translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name (%1), and never a language file itself: the game runs in English, not in the text of the language file &quot;%2&quot;. A file named after one of them, such as &quot;de.lng&quot;, gives Staging&apos;s own translation of that language.</source>
        <translation>DOSBox Staging liest nur ihre eigenen Übersetzungen, nach ihrem Sprachnamen (%1), und nie eine Sprachdatei selbst: Das Spiel läuft auf Englisch, nicht im Text der Sprachdatei „%2“. Eine Datei, die nach einer dieser Sprachen benannt ist, etwa „de.lng“, ergibt Stagings eigene Übersetzung dieser Sprache.</translation>
    </message>
    <message>
        <source>Serial port %1 was switched off for this run: &quot;%2&quot; is no serial device of this computer (a device under /dev such as ttyS0 or ttyUSB0). Choose the device again in the port&apos;s options.</source>
        <translation>Die serielle Schnittstelle %1 wurde für diesen Start abgeschaltet: „%2“ ist kein serielles Gerät dieses Computers (ein Gerät unter /dev wie ttyS0 oder ttyUSB0). Wählen Sie das Gerät in den Optionen der Schnittstelle erneut.</translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name: the game runs in its own &quot;%1&quot; translation. The language file &quot;%2&quot; is not there.</source>
        <translation>DOSBox Staging liest nur ihre eigenen Übersetzungen, nach ihrem Sprachnamen: Das Spiel läuft in deren eigener Übersetzung „%1“. Die Sprachdatei „%2“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The language file &quot;%2&quot; is not there, and DOSBox Staging reads only its own translations, by their language name (%1): the game runs in English.</source>
        <translation>Die Sprachdatei „%2“ ist nicht vorhanden, und DOSBox Staging liest nur ihre eigenen Übersetzungen, nach ihrem Sprachnamen (%1): Das Spiel läuft auf Englisch.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; is not there: DOSBox runs in English.</source>
        <translation>Die Sprachdatei „%1“ ist nicht vorhanden: DOSBox läuft auf Englisch.</translation>
    </message>
    <message>
        <source>This run gets some settings otherwise than they are set.</source>
        <translation>Dieser Start erhält manche Einstellungen anders, als sie eingestellt sind.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it is longer than the %2 characters of a line that DOSBox reads, and DOSBox would run it cut off.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie ist länger als die %2 Zeichen einer Zeile, die DOSBox liest, und DOSBox würde sie abgeschnitten ausführen.</translation>
    </message>
    <message>
        <source>The language file &quot;%2&quot; is not there, and DOSBox Staging reads only its own translations, by their language name (%1): the game runs in its own &quot;%3&quot; translation, the one of the system&apos;s language.</source>
        <translation>Die Sprachdatei „%2“ ist nicht vorhanden, und DOSBox Staging liest nur ihre eigenen Übersetzungen, nach ihrem Sprachnamen (%1): Das Spiel läuft in deren eigener Übersetzung „%3“ der Systemsprache.</translation>
    </message>
    <message>
        <source>DOSBox Staging reads only its own translations, by their language name (%1), and never a language file itself: the game runs in its own &quot;%3&quot; translation, the one of the system&apos;s language, not in the text of the language file &quot;%2&quot;. A file named after one of them, such as &quot;de.lng&quot;, gives Staging&apos;s own translation of that language.</source>
        <translation>DOSBox Staging liest nur ihre eigenen Übersetzungen, nach ihrem Sprachnamen (%1), und nie eine Sprachdatei selbst: Das Spiel läuft in deren eigener Übersetzung „%3“ der Systemsprache, nicht im Text der Sprachdatei „%2“. Eine Datei, die nach einer dieser Sprachen benannt ist, etwa „de.lng“, ergibt Stagings eigene Übersetzung dieser Sprache.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it holds a character that looks like a blank or shows nothing (%2), which DOS reads as other letters. Type a plain blank in its place, or take the character out.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie enthält ein Zeichen, das wie ein Leerzeichen aussieht oder nichts zeigt (%2), und DOS liest es als andere Buchstaben. Tippen Sie an seiner Stelle ein gewöhnliches Leerzeichen, oder nehmen Sie das Zeichen heraus.</translation>
    </message>
    <message>
        <source>The server name &quot;%1&quot; of serial port %2 holds a character that looks like a blank or shows nothing (%3), which DOSBox reads as other letters: the port finds no such server. Type the name again without it.</source>
        <translation>Der Servername „%1“ der seriellen Schnittstelle %2 enthält ein Zeichen, das wie ein Leerzeichen aussieht oder nichts zeigt (%3), und DOSBox liest es als andere Buchstaben: Die Schnittstelle findet keinen solchen Server. Tippen Sie den Namen ohne das Zeichen neu ein.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; mounts no drive: drive %2: is mounted already when it runs, and DOSBox mounts no drive over another, so %2: stays as it was. Give the line a free letter, or choose its folder or image for %2: on the game&apos;s drive pages.</source>
        <translation>Die Zeile „%1“ bindet kein Laufwerk ein: Laufwerk %2: ist schon eingebunden, wenn sie läuft, und DOSBox bindet kein Laufwerk über ein anderes ein, so bleibt %2:, wie es war. Geben Sie der Zeile einen freien Buchstaben, oder wählen Sie ihren Ordner oder ihr Abbild für %2: auf einer der Laufwerksseiten des Spiels.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; lets go of drive %2:, which the game&apos;s program is started from, so DOSBox finds nothing to start there. Take the line out; to give %2: another folder or image, choose it on the game&apos;s drive pages.</source>
        <translation>Die Zeile „%1“ gibt Laufwerk %2: frei, von dem das Programm des Spiels gestartet wird, so findet DOSBox dort nichts zu starten. Nehmen Sie die Zeile heraus; um %2: einen anderen Ordner oder ein anderes Abbild zu geben, wählen Sie es auf einer der Laufwerksseiten des Spiels.</translation>
    </message>
    <message>
        <source>Drive %1: is mounted by one of the game&apos;s own lines, so the system files stay on drive Z: for this run. Choose another letter for them in the AUTOEXEC editor.</source>
        <translation>Laufwerk %1: wird von einer der eigenen Zeilen des Spiels eingebunden, daher bleiben die Systemdateien bei diesem Start auf Laufwerk Z:. Wählen Sie im AUTOEXEC-Editor einen anderen Buchstaben für sie.</translation>
    </message>
</context>
<context>
    <name>ContentViewers</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>[The file is longer than 4&#xa0;MB: only its beginning is shown.]</source>
        <translation>[Die Datei ist größer als 4&#xa0;MB: Nur ihr Anfang wird gezeigt.]</translation>
    </message>
</context>
<context>
    <name>CountSerModule</name>
    <message>
        <source>Count Serial Ports</source>
        <comment>CountSerTitle</comment>
        <translation>Serielle Schnittstellen zählen</translation>
    </message>
    <message>
        <source>Number of serial ports of this computer:</source>
        <comment>CountSerDescrText</comment>
        <translation>Anzahl der seriellen Schnittstellen dieses Computers:</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>CountText</comment>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Port Number	</source>
        <comment>CountPortNmbrText</comment>
        <translation>Schnittstellennummer	</translation>
    </message>
    <message>
        <source>Port Name</source>
        <comment>CountPortNameText</comment>
        <translation>Schnittstellenname</translation>
    </message>
    <message>
        <source>No serial ports has been found</source>
        <comment>CountNonfoundText</comment>
        <translation>Es wurden keine seriellen Schnittstellen gefunden</translation>
    </message>
    <message>
        <source>These are the serial ports of this computer that a real port can use.</source>
        <comment>CountSubText</comment>
        <translation>Dies sind die seriellen Schnittstellen dieses Computers, die eine echte Schnittstelle nutzen kann.</translation>
    </message>
</context>
<context>
    <name>CpuTexts</name>
    <message>
        <source>Please select a CPU core for game &apos;#GameTitle&apos;:</source>
        <comment>CpuCoreSubTitleText</comment>
        <translation>CPU-Kern für „#GameTitle“:</translation>
    </message>
    <message>
        <source>&apos;Auto&apos; will switch to dynamic if available and appropriate.</source>
        <comment>CpuCoreSubtext</comment>
        <translation>„Auto“ wechselt zu „Dynamisch“, wenn verfügbar und passend.</translation>
    </message>
    <message>
        <source>Select a CPU type to be emulated:</source>
        <comment>CpuTypeSubtext</comment>
        <translation>Wählen Sie einen zu emulierenden CPU-Typ:</translation>
    </message>
    <message>
        <source>CPU type options…</source>
        <comment>CpuPushBtnTypeText</comment>
        <translation>Optionen des CPU-Typs…</translation>
    </message>
    <message>
        <source>CPU Priority level:</source>
        <comment>PriorityTitleText</comment>
        <translation>CPU-Priorität:</translation>
    </message>
    <message>
        <source>Active priority:</source>
        <comment>CpuPriority0Subtext</comment>
        <translation>Priorität im Vordergrund:</translation>
    </message>
    <message>
        <source>Inactive priority:</source>
        <comment>CpuPriority1SubText</comment>
        <translation>Priorität im Hintergrund:</translation>
    </message>
    <message>
        <source>CPU cycles:</source>
        <comment>CpuCyclingTitleText</comment>
        <translation>CPU-Zyklen:</translation>
    </message>
    <message>
        <source>Advanced CPU settings…</source>
        <comment>SetAdvancedCPUText</comment>
        <translation>Erweiterte CPU-Einstellungen…</translation>
    </message>
    <message>
        <source>Set more optional parameters.</source>
        <comment>SetAdvancedCPUSubtext</comment>
        <translation>Weitere Parameter festlegen.</translation>
    </message>
    <message>
        <source>Set custom value…</source>
        <comment>CpuCyclValueSetText</comment>
        <translation>Eigenen Wert festlegen…</translation>
    </message>
    <message>
        <source>Set cycles up/down values…</source>
        <comment>CpuCyclUpDownText</comment>
        <translation>Zyklenschritte festlegen…</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>CpuCyclAutoText</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>CpuCoreDynamicText</comment>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>CpuCoreNormalText</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>CpuCoreSimpleText</comment>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>CpuCyclMaxText</comment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Custom value</source>
        <comment>CpuCyclValueText</comment>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <source>Cycles up:</source>
        <comment>CyclesUpText</comment>
        <translation>Zyklen erhöhen:</translation>
    </message>
    <message>
        <source>Cycles down:</source>
        <comment>CyclesDownText</comment>
        <translation>Zyklen verringern:</translation>
    </message>
    <message>
        <source>Values smaller than 100 will be percentage.</source>
        <comment>CyclesUpDownText</comment>
        <translation>Werte unter 100 gelten als Prozent.</translation>
    </message>
    <message>
        <source>Enter a whole number from 1 to 9999.</source>
        <comment>cycleStepInvalidText</comment>
        <translation>Geben Sie eine ganze Zahl von 1 bis 9.999 ein.</translation>
    </message>
    <message>
        <source>limit</source>
        <comment>LimitText</comment>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Real mode game default setting</source>
        <comment>SetAdvancedRealsubtext</comment>
        <translation>Standard für Spiele im Real Mode</translation>
    </message>
    <message>
        <source>Percentage protected mode game default settings, including an up-to limit in amount of cycles.</source>
        <comment>SetAdvancedPModeSubtext</comment>
        <translation>Standard in Prozent für Spiele im Protected Mode, mit einer Obergrenze an Zyklen.</translation>
    </message>
    <message>
        <source>Protected mode game default setting</source>
        <comment>ProtectedModeDefaultText</comment>
        <translation>Standard für Spiele im Protected Mode</translation>
    </message>
    <message>
        <source>Cycles switching values:</source>
        <comment>CyclesSwitchingText</comment>
        <translation>Werte für den Zykluswechsel:</translation>
    </message>
    <message>
        <source>CPU Type:</source>
        <comment>CpuTypeText</comment>
        <translation>CPU-Typ:</translation>
    </message>
    <message>
        <source>#CPU prefetch</source>
        <comment>CpuTypeNmbrPrefetchText</comment>
        <translation>#CPU mit Prefetch</translation>
    </message>
    <message>
        <source>#CPU</source>
        <comment>CpuTypeNmbrPlainText</comment>
        <translation>#CPU</translation>
    </message>
    <message>
        <source>#CPU slow</source>
        <comment>CpuTypeNmbrSlowText</comment>
        <translation>#CPU langsam</translation>
    </message>
    <message>
        <source>Slow options include some protected mode checks not needed for most games.</source>
        <comment>CPUSlowSubtext</comment>
        <translation>Die langsamen Optionen enthalten einige Prüfungen des Protected Mode, die die meisten Spiele nicht brauchen.</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>CpuCyclValueShortText</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Add 1,000 to maximum value…</source>
        <comment>CpuCyclAddText</comment>
        <translation>1.000 zum Höchstwert hinzufügen…</translation>
    </message>
    <message>
        <source>This will subtract 1,000 from the maximum offered cycles of this game.</source>
        <comment>PrefsCpuCycleValueDownDescrText</comment>
        <translation>Damit wird der Höchstwert der angebotenen Zyklen dieses Spiels um 1.000 verringert.</translation>
    </message>
    <message>
        <source>Do you want to reduce the maximum offered amount of cycles of this game?</source>
        <comment>PrefsCpuCycleValueDownTitleText</comment>
        <translation>Möchten Sie den Höchstwert der angebotenen Zyklen dieses Spiels verringern?</translation>
    </message>
    <message>
        <source>Do you want to increase the maximum offered amount of cycles of this game?</source>
        <comment>PrefsCpuCycleValuePlusTitleText</comment>
        <translation>Möchten Sie den Höchstwert der angebotenen Zyklen dieses Spiels erhöhen?</translation>
    </message>
    <message>
        <source>This will add 1,000 to the maximum offered cycles of this game.</source>
        <comment>PrefsCpuCycleValuePlusDescrText</comment>
        <translation>Damit wird der Höchstwert der angebotenen Zyklen dieses Spiels um 1.000 erhöht.</translation>
    </message>
    <message>
        <source>Sorry, to set it too low is not recommended. This action should be cancelled.</source>
        <comment>PrefsCpuValueWarnText</comment>
        <translation>Ein zu niedriger Wert ist leider nicht zu empfehlen. Dieser Vorgang sollte abgebrochen werden.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>CpuDelimiterSignText</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>This CPU type setting doesn&apos;t offer further options. </source>
        <comment>CpuTypeSubNoFurtherText</comment>
        <translation>Dieser CPU-Typ bietet keine weiteren Optionen. </translation>
    </message>
    <message>
        <source>Enable Weitek Coprocessor</source>
        <comment>CpuWeitekCbText</comment>
        <translation>Weitek-Koprozessor einschalten</translation>
    </message>
    <message>
        <source>Emulate the Weitek coprocessor. Has effect if cputype=386 or 486.</source>
        <comment>CpuWeitekDescrText</comment>
        <translation>Den Weitek-Koprozessor emulieren. Wirkt bei cputype=386 oder 486.</translation>
    </message>
    <message>
        <source>The cycles=auto and cycles=max settings can be parameterized to have different startup defaults. Whether the game in this profile is a protected-mode game or a real-mode game, the matching setting applies to it:</source>
        <comment>SetAdvancedDescrText</comment>
        <translation>Die Einstellungen cycles=auto und cycles=max lassen sich mit Parametern versehen, damit sie beim Start unterschiedliche Standardwerte haben. Je nachdem, ob das Spiel dieses Profils im Protected Mode oder im Real Mode läuft, gilt die jeweils passende Einstellung:</translation>
    </message>
    <message>
        <source>DOSBox versions before 0.73 do not support CPU type settings.</source>
        <comment>CpuTypeSubNotSupportedText</comment>
        <translation>DOSBox-Versionen vor 0.73 unterstützen keine Einstellungen des CPU-Typs.</translation>
    </message>
    <message>
        <source>This DOSBox version does not offer the 386 type shown in grey.</source>
        <comment>CpuType386NotOfferedText</comment>
        <translation>Diese DOSBox-Version bietet den grau dargestellten 386-Typ nicht an.</translation>
    </message>
    <message>
        <source>With cycles=max a real-mode game runs as fast as it can: it takes no count of its own.</source>
        <comment>CyclesMaxNoRealModeText</comment>
        <translation>Mit cycles=max läuft ein Spiel im Real Mode so schnell wie möglich: Es braucht keine eigene Zyklenzahl.</translation>
    </message>
    <message>
        <source>This DOSBox version offers only the slow type of this processor.</source>
        <comment>CpuTypeOnlySlowText</comment>
        <translation>Diese DOSBox-Version bietet von diesem Prozessor nur den langsamen Typ an.</translation>
    </message>
    <message>
        <source>CPU type</source>
        <comment>CpuTypeWindowTitle</comment>
        <translation>CPU-Typ</translation>
    </message>
    <message>
        <source>Advanced CPU settings for &apos;#GameTitle&apos;</source>
        <comment>AdvancedCPUTitleText</comment>
        <translation>Erweiterte CPU-Einstellungen für „#GameTitle“</translation>
    </message>
    <message>
        <source>Maximum offered cycles</source>
        <comment>PrefsCpuCycleValueWndwTitle</comment>
        <translation>Höchstwert der Zyklen</translation>
    </message>
    <message>
        <source>CPU cycle steps</source>
        <comment>CpuCyclUpDownTitleText</comment>
        <translation>Schrittweite der CPU-Zyklen</translation>
    </message>
    <message>
        <source>By pressing the keyboard shortcuts #SlowerKey and #FasterKey, the CPU cycle amount will be changed by the values given here.</source>
        <comment>CpuCyclUpDownDescrText</comment>
        <translation>Mit den Tastenkürzeln #SlowerKey und #FasterKey ändert sich die Zahl der CPU-Zyklen um die hier angegebenen Werte.</translation>
    </message>
    <message>
        <source>F12-Minus</source>
        <comment>CpuCyclDownKeyDosboxXText</comment>
        <translation>F12-Minus</translation>
    </message>
    <message>
        <source>F12-Plus</source>
        <comment>CpuCyclUpKeyDosboxXText</comment>
        <translation>F12-Plus</translation>
    </message>
</context>
<context>
    <name>DisplayReach</name>
    <message>
        <source>Morvalinth cannot show its window: no display is named to show it on. Start it on a desktop, or name its display in DISPLAY.</source>
        <translation>Morvalinth kann sein Fenster nicht zeigen: Es ist keine Anzeige genannt, auf der es erscheinen kann. Starten Sie es auf einem Desktop, oder nennen Sie seine Anzeige in DISPLAY.</translation>
    </message>
    <message>
        <source>Morvalinth cannot show its window: the display &quot;%1&quot; cannot be reached. It has ended, or it does not let this program in.</source>
        <translation>Morvalinth kann sein Fenster nicht zeigen: Die Anzeige „%1“ ist nicht erreichbar. Sie wurde beendet, oder sie lässt dieses Programm nicht zu.</translation>
    </message>
    <message>
        <source>Morvalinth cannot show its window: the Wayland display &quot;%1&quot; cannot be reached. It has ended, or it does not let this program in.</source>
        <translation>Morvalinth kann sein Fenster nicht zeigen: Die Wayland-Anzeige „%1“ ist nicht erreichbar. Sie wurde beendet, oder sie lässt dieses Programm nicht zu.</translation>
    </message>
</context>
<context>
    <name>Displaytexts</name>
    <message>
        <source>The emulator cannot show a PC-98 machine with the TrueType font output; it gets the %1 output.</source>
        <translation>Der Emulator kann einen PC-98-Rechner nicht mit der TrueType-Schriftausgabe zeigen; er erhält die Ausgabe %1.</translation>
    </message>
    <message>
        <source>Set scaler type…</source>
        <comment>SetscalertypeText</comment>
        <translation>Skalierer festlegen…</translation>
    </message>
    <message>
        <source>Render options</source>
        <comment>GraphicRenderTitleText</comment>
        <translation>Optionen der Darstellung</translation>
    </message>
    <message>
        <source>Include language file</source>
        <comment>UseLangText</comment>
        <translation>Sprachdatei einbinden</translation>
    </message>
    <message>
        <source>Screen resolution options:</source>
        <comment>GraphicsScreenResTitleText</comment>
        <translation>Optionen der Bildschirmauflösung:</translation>
    </message>
    <message>
        <source>When in fullscreen mode, use double buffering</source>
        <comment>DoublebufferText</comment>
        <translation>Im Vollbildmodus doppelte Pufferung verwenden</translation>
    </message>
    <message>
        <source>Aspect Correction</source>
        <comment>AspectText</comment>
        <translation>Seitenverhältnis korrigieren</translation>
    </message>
    <message>
        <source>Aspect Correction should DOSBox force to fill the resolution you&apos;ve selected before.</source>
        <comment>AspectSubtext</comment>
        <translation>Mit der Korrektur des Seitenverhältnisses füllt DOSBox die zuvor gewählte Auflösung aus.</translation>
    </message>
    <message>
        <source>This DOSBox version does not offer CGA RGB, Composite or Composite 2.</source>
        <comment>CgaColourModesNotOfferedText</comment>
        <translation>Diese DOSBox-Version bietet CGA RGB, Composite und Composite 2 nicht an.</translation>
    </message>
    <message>
        <source>Run in fullscreen mode</source>
        <comment>FullResTitleText</comment>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Run in windowed mode</source>
        <comment>FensterResTitleText</comment>
        <translation>Fenstermodus</translation>
    </message>
    <message>
        <source>Set screen resolution</source>
        <comment>GraphicsSetScreenResText</comment>
        <translation>Bildschirmauflösung festlegen</translation>
    </message>
    <message>
        <source>Force using this scaler</source>
        <comment>ForceScalerText</comment>
        <translation>Diesen Skalierer erzwingen</translation>
    </message>
    <message>
        <source>Set scaler type to default</source>
        <comment>SetScalerdefaulttext</comment>
        <translation>Skalierer auf Standard setzen</translation>
    </message>
    <message>
        <source>If selected, original screen size will be shown.</source>
        <comment>SetScalerSubtext1</comment>
        <translation>Wenn gewählt, wird die ursprüngliche Bildgröße gezeigt.</translation>
    </message>
    <message>
        <source>Which scaler type is available depends on both the current DOSBox version and the render method selected.</source>
        <comment>SetScalerSubtext2</comment>
        <translation>Welche Skalierer verfügbar sind, hängt von der aktuellen DOSBox-Version und der gewählten Darstellungsmethode ab.</translation>
    </message>
    <message>
        <source>#SetScalerType4xText is available to DOSBox-X only.</source>
        <comment>SetScalerSubtext3</comment>
        <translation>#SetScalerType4xText gibt es nur in DOSBox-X.</translation>
    </message>
    <message>
        <source>Original size</source>
        <comment>SetScalerTypeNoneText</comment>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Scale 2x</source>
        <comment>SetScalerType2xText</comment>
        <translation>2-fach skalieren</translation>
    </message>
    <message>
        <source>Scale 3x</source>
        <comment>SetScalerType3xText</comment>
        <translation>3-fach skalieren</translation>
    </message>
    <message>
        <source>Larger</source>
        <comment>SetScalerType4xText</comment>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Select windowed mode settings:</source>
        <comment>FensterResText</comment>
        <translation>Einstellungen für den Fenstermodus wählen:</translation>
    </message>
    <message>
        <source>Run &apos;#GameTitle&apos; in fullscreen mode.</source>
        <comment>FullResSubtext</comment>
        <translation>„#GameTitle“ im Vollbildmodus starten.</translation>
    </message>
    <message>
        <source>Run &apos;#GameTitle&apos; in a window.</source>
        <comment>FensterResSubtext</comment>
        <translation>„#GameTitle“ in einem Fenster starten.</translation>
    </message>
    <message>
        <source>As game will request</source>
        <comment>DisplayOriginalText</comment>
        <translation>Wie vom Spiel verlangt</translation>
    </message>
    <message>
        <source>Set Fullresolution=original</source>
        <comment>FullOriginalSubtext</comment>
        <translation>Setzt Fullresolution=original</translation>
    </message>
    <message>
        <source>Current display setting</source>
        <comment>FullCurrentText</comment>
        <translation>Aktuelle Bildschirmeinstellung</translation>
    </message>
    <message>
        <source>Send to DOSBox as:</source>
        <comment>FullCurrentText2</comment>
        <translation>An DOSBox senden als:</translation>
    </message>
    <message>
        <source>Select a fixed value</source>
        <comment>DisplayFixedValueText</comment>
        <translation>Einen festen Wert wählen</translation>
    </message>
    <message>
        <source>Set Fullresolution=</source>
        <comment>FullCurrentSubtext1</comment>
        <translation>Setzt Fullresolution=</translation>
    </message>
    <message>
        <source>Set Windowresolution=original</source>
        <comment>FensterOriginalSubtext</comment>
        <translation>Setzt Windowresolution=original</translation>
    </message>
    <message>
        <source>Fit into current display setting</source>
        <comment>FensterCurrentText</comment>
        <translation>An aktuelle Bildschirmeinstellung anpassen</translation>
    </message>
    <message>
        <source>Set Windowresolution=</source>
        <comment>FensterCurrentSubtext1</comment>
        <translation>Setzt Windowresolution=</translation>
    </message>
    <message>
        <source>Set resolution for windowed mode…</source>
        <comment>FensterResSetResolutionText</comment>
        <translation>Auflösung für den Fenstermodus festlegen…</translation>
    </message>
    <message>
        <source>Run DOSBox in fullscreen mode.</source>
        <comment>FullResTitleText2</comment>
        <translation>DOSBox im Vollbildmodus starten.</translation>
    </message>
    <message>
        <source>Run DOSBox in windowed mode.</source>
        <comment>FensterResTitleText2</comment>
        <translation>DOSBox im Fenstermodus starten.</translation>
    </message>
    <message>
        <source>Desired resolution for &apos;#GameTitle&apos;:</source>
        <comment>DisplayResSubtext</comment>
        <translation>Gewünschte Auflösung für „#GameTitle“:</translation>
    </message>
    <message>
        <source>Output render method:</source>
        <comment>RenderMethodtext</comment>
        <translation>Ausgabemethode der Darstellung:</translation>
    </message>
    <message>
        <source>Renderer:</source>
        <comment>SDl2RendererText</comment>
        <translation>Renderer:</translation>
    </message>
    <message>
        <source>The renderer option is only available with Output Texture or Texturenb selected.</source>
        <comment>SDl2RendererDescrText2</comment>
        <translation>Die Option „Renderer“ gibt es nur mit der Ausgabe Texture oder Texturenb.</translation>
    </message>
    <message>
        <source>Select a GLShader value for OpenGL output:</source>
        <comment>GlShaderDescrText</comment>
        <translation>Wählen Sie einen GLShader-Wert für die OpenGL-Ausgabe:</translation>
    </message>
    <message>
        <source>Select the value &quot;none&quot; to disable the GLShader.</source>
        <comment>GlShaderSubText</comment>
        <translation>Wählen Sie den Wert „none“, um den GLShader abzuschalten.</translation>
    </message>
    <message>
        <source>Please do not use renderer Metal (or auto) with the output Texture. Otherwise, the output is distorted (the prompt is black).</source>
        <comment>SDl2RendererDescrText</comment>
        <translation>Bitte verwenden Sie den Renderer Metal (oder auto) nicht mit der Ausgabe Texture. Sonst wird die Ausgabe verzerrt (die Eingabeaufforderung ist schwarz).</translation>
    </message>
    <message>
        <source>Set GLShader…</source>
        <comment>GlShaderBtnText</comment>
        <translation>GLShader festlegen…</translation>
    </message>
    <message>
        <source>scaler type</source>
        <comment>ScalertypeText2</comment>
        <translation>Skalierer</translation>
    </message>
    <message>
        <source>When you select a magnification, mark a scaler type from the list below:</source>
        <comment>SelectScalerTitle</comment>
        <translation>Wenn Sie eine Vergrößerung wählen, markieren Sie einen Skalierer in der Liste unten:</translation>
    </message>
    <message>
        <source>minus</source>
        <comment>FensterCurrentSubtext2</comment>
        <translation>abzüglich</translation>
    </message>
    <message>
        <source>panels &amp;&amp; menu bar</source>
        <comment>FensterCurrentSubtext3</comment>
        <translation>Leisten &amp;&amp; Menüleiste</translation>
    </message>
    <message>
        <source>Select a GLShader value for OpenGL output. The output chosen, #Output, draws without one: the value takes effect once an OpenGL output is chosen.</source>
        <comment>GlShaderOtherOutputText</comment>
        <translation>Wählen Sie einen GLShader-Wert für die OpenGL-Ausgabe. Die gewählte Ausgabe, #Output, zeichnet ohne Shader: Der Wert wirkt, sobald eine OpenGL-Ausgabe gewählt ist.</translation>
    </message>
    <message>
        <source>You&apos;re about to reset the window resolution.</source>
        <comment>FensterResetTitletext</comment>
        <translation>Möchten Sie die Fensterauflösung zurücksetzen?</translation>
    </message>
    <message>
        <source>You&apos;re about to reset the fullscreen resolution.</source>
        <comment>FullResetTitletext</comment>
        <translation>Möchten Sie die Vollbildauflösung zurücksetzen?</translation>
    </message>
    <message>
        <source>This will reset the window resolution to 640 x 480 pixels.</source>
        <comment>FensterResetDescrText</comment>
        <translation>Damit wird die Fensterauflösung auf 640 x 480 Pixel zurückgesetzt.</translation>
    </message>
    <message>
        <source>This will reset the fullscreen resolution to 640 x 480 pixels.</source>
        <comment>FullResetDescrText</comment>
        <translation>Damit wird die Vollbildauflösung auf 640 x 480 Pixel zurückgesetzt.</translation>
    </message>
    <message>
        <source>Select fullscreen mode settings:</source>
        <comment>FullresText</comment>
        <translation>Einstellungen für den Vollbildmodus wählen:</translation>
    </message>
    <message>
        <source>Set fullscreen resolution…</source>
        <comment>FullResSetResolutionText</comment>
        <translation>Vollbildauflösung festlegen…</translation>
    </message>
</context>
<context>
    <name>DocumentHandOver</name>
    <message>
        <source>These documents cannot be opened: their names are not written in the system&apos;s character encoding (UTF-8), so the program cannot name them to the system again. Rename them (a file manager can), then open them once more.</source>
        <translation>Diese Dokumente lassen sich nicht öffnen: Ihre Namen sind nicht in der Zeichenkodierung des Systems (UTF-8) geschrieben, daher kann das Programm sie dem System nicht wieder nennen. Benennen Sie sie um (ein Dateimanager kann das) und öffnen Sie sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>DriveFolderChoice</name>
    <message>
        <source>DOSBox cannot mount a path that holds a double quote (&quot;).</source>
        <translation>DOSBox kann keinen Pfad einbinden, der ein doppeltes Anführungszeichen (&quot;) enthält.</translation>
    </message>
    <message>
        <source>DOSBox cannot mount a path that holds a line break.</source>
        <translation>DOSBox kann keinen Pfad einbinden, der einen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>There is no folder &quot;%1&quot; that can be read.</source>
        <translation>Es gibt keinen lesbaren Ordner „%1“.</translation>
    </message>
</context>
<context>
    <name>DrivePage</name>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Drivestexts</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a disk image.</source>
        <translation>„%1“ ist ein Ordner, kein Abbild.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Der Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; has more than %2 characters.</source>
        <translation>Der Ordner „%1“ hat mehr als %2 Zeichen.</translation>
    </message>
    <message>
        <source>Floppy Drive A:</source>
        <comment>DriveAtext</comment>
        <translation>Diskettenlaufwerk A:</translation>
    </message>
    <message>
        <source>Disk Drive C:</source>
        <comment>DriveCtext</comment>
        <translation>Laufwerk C:</translation>
    </message>
    <message>
        <source>Disk Drive D:</source>
        <comment>DriveDtext</comment>
        <translation>Laufwerk D:</translation>
    </message>
    <message>
        <source>Floppy disk</source>
        <comment>TypeFloppyText</comment>
        <translation>Diskette</translation>
    </message>
    <message>
        <source>CD-ROM</source>
        <comment>TypeCdromText</comment>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>Floppy</source>
        <comment>TypeFloppyTextShort</comment>
        <translation>Diskette</translation>
    </message>
    <message>
        <source>CD</source>
        <comment>TypeCdromTextShort</comment>
        <translation>CD</translation>
    </message>
    <message>
        <source>Mount this folder as Drive C: of game &apos;#GameTitle&apos;:</source>
        <comment>DriveFldrCTitleText</comment>
        <translation>Diesen Ordner als Laufwerk C: des Spiels „#GameTitle“ einbinden:</translation>
    </message>
    <message>
        <source>Mount folders as CD-ROM for game &apos;#GameTitle&apos;:</source>
        <comment>DriveFldrCdTitleText</comment>
        <translation>Ordner als CD-ROM für das Spiel „#GameTitle“ einbinden:</translation>
    </message>
    <message>
        <source>A folder on your hard disk or a real CD-ROM medium inserted.</source>
        <comment>DriveFldrCdSubtext1</comment>
        <translation>Ein Ordner auf Ihrer Festplatte oder eine eingelegte echte CD-ROM.</translation>
    </message>
    <message>
        <source>CD-ROMs can be set to use Low-Level SDL support, optionally.</source>
        <comment>DriveFldrCdSubtext2</comment>
        <translation>CD-ROMs können wahlweise die Low-Level-Unterstützung von SDL nutzen.</translation>
    </message>
    <message>
        <source>Path to emulated Floppy drive A:</source>
        <comment>DriveAsubtext</comment>
        <translation>Pfad zum emulierten Diskettenlaufwerk A:</translation>
    </message>
    <message>
        <source>Path to emulated hard disk drive D:</source>
        <comment>Drivedsubtext</comment>
        <translation>Pfad zum emulierten Festplattenlaufwerk D:</translation>
    </message>
    <message>
        <source>This folder as Drive C:</source>
        <comment>DriveCsubtext</comment>
        <translation>Ordner für Laufwerk C:</translation>
    </message>
    <message>
        <source>Or:</source>
        <comment>DriveCsubtext2</comment>
        <translation>Oder:</translation>
    </message>
    <message>
        <source>This folder as Drive &apos;C:&apos;, with no game to be executed.</source>
        <comment>DriveCNoGameSubtext</comment>
        <translation>Dieser Ordner als Laufwerk „C:“, ohne auszuführendes Spiel.</translation>
    </message>
    <message>
        <source>No Hard Disk Drive</source>
        <comment>DriveCNoText</comment>
        <translation>Kein Festplattenlaufwerk</translation>
    </message>
    <message>
        <source>(Until now, no folder has been defined to be drive C:)</source>
        <comment>NoDriveCselectedText</comment>
        <translation>(Bisher wurde kein Ordner als Laufwerk C: festgelegt)</translation>
    </message>
    <message>
        <source>Label Drive A:</source>
        <comment>Labeldriveatext</comment>
        <translation>Bezeichnung von Laufwerk A:</translation>
    </message>
    <message>
        <source>Label Drive C:</source>
        <comment>Labeldrivectext</comment>
        <translation>Bezeichnung von Laufwerk C:</translation>
    </message>
    <message>
        <source>Label Drive D:</source>
        <comment>Labeldrivedtext</comment>
        <translation>Bezeichnung von Laufwerk D:</translation>
    </message>
    <message>
        <source>Label CD drive:</source>
        <comment>labelcddrivetext</comment>
        <translation>Bezeichnung des CD-Laufwerks:</translation>
    </message>
    <message>
        <source>Path to corresponding overlay drive:</source>
        <comment>DrivePathtoOverlayText</comment>
        <translation>Pfad zum zugehörigen Overlay-Laufwerk:</translation>
    </message>
    <message>
        <source>The overlay drive stores changes made while running DOSBox, while the original folder remains unchanged.</source>
        <comment>DrivePathtoOverlaySubtext</comment>
        <translation>Das Overlay-Laufwerk speichert die Änderungen, die entstehen, während DOSBox läuft; der ursprüngliche Ordner bleibt unverändert.</translation>
    </message>
    <message>
        <source>No folder will be mounted.</source>
        <comment>DriveNoFldrText</comment>
        <translation>Es wird kein Ordner eingebunden.</translation>
    </message>
    <message>
        <source>No item will be mounted to this drive letter.</source>
        <comment>DriveNoTitleText</comment>
        <translation>Unter diesem Laufwerksbuchstaben wird nichts eingebunden.</translation>
    </message>
    <message>
        <source>To mount a folder to this drive, mark the folder icon above and select a folder to be mounted from there. </source>
        <comment>DriveNoSubtext1</comment>
        <translation>Um einen Ordner als dieses Laufwerk einzubinden, markieren Sie oben das Ordnersymbol und wählen dort einen einzubindenden Ordner. </translation>
    </message>
    <message>
        <source>To mount a disk image to this drive, activate &apos;#TbDriveImgText&apos; to add disk images to the drives list.</source>
        <comment>DriveNoSubtext2</comment>
        <translation>Um ein Abbild als dieses Laufwerk einzubinden, schalten Sie „#TbDriveImgText“ ein, um der Laufwerksliste Abbilder hinzuzufügen.</translation>
    </message>
    <message>
        <source>Path to Drive C:</source>
        <comment>DrivesPathtoCtext</comment>
        <translation>Pfad zu Laufwerk C:</translation>
    </message>
    <message>
        <source>Select a folder as Drive A:</source>
        <comment>DriveAselFolderText</comment>
        <translation>Einen Ordner als Laufwerk A: wählen</translation>
    </message>
    <message>
        <source>Select a folder as Drive C:</source>
        <comment>DriveCselFolderText</comment>
        <translation>Einen Ordner als Laufwerk C: wählen</translation>
    </message>
    <message>
        <source>Select a folder as Drive D:</source>
        <comment>DriveDselFolderText</comment>
        <translation>Einen Ordner als Laufwerk D: wählen</translation>
    </message>
    <message>
        <source>Select a folder as CD-ROM drive:</source>
        <comment>DriveCDselFolderText</comment>
        <translation>Einen Ordner als CD-ROM-Laufwerk wählen:</translation>
    </message>
    <message>
        <source>Floppy drive images to mount for &apos;#GameTitle&apos;:</source>
        <comment>ImgMntTitleFddText</comment>
        <translation>Diskettenabbilder, die für „#GameTitle“ eingebunden werden:</translation>
    </message>
    <message>
        <source>Disk drive images to mount for &apos;#GameTitle&apos;:</source>
        <comment>ImgMntTitleHddText</comment>
        <translation>Festplattenabbilder, die für „#GameTitle“ eingebunden werden:</translation>
    </message>
    <message>
        <source>CD-ROM images to mount for &apos;#GameTitle&apos;:</source>
        <comment>ImgMntTitleCdText</comment>
        <translation>CD-Abbilder, die für „#GameTitle“ eingebunden werden:</translation>
    </message>
    <message>
        <source>Folder containing #DrvType images:</source>
        <comment>DrivePathtoimgText</comment>
        <translation>Ordner mit Abbildern für #DrvType:</translation>
    </message>
    <message>
        <source>Image as drive</source>
        <comment>TbDriveImgText</comment>
        <translation>Abbild als Laufwerk</translation>
    </message>
    <message>
        <source>Boot DOSBox from this disk image</source>
        <comment>ImgBootText</comment>
        <translation>DOSBox von diesem Abbild booten</translation>
    </message>
    <message>
        <source>Several floppy disks are only supported in combination with the &apos;boot&apos; command.</source>
        <comment>DriveA_MultifloppyText</comment>
        <translation>Mehrere Disketten werden nur zusammen mit dem Befehl „boot“ unterstützt.</translation>
    </message>
    <message>
        <source>Mount empty disk image as floppy drive</source>
        <comment>MntEmptyFloppyText</comment>
        <translation>Leeres Abbild als Diskettenlaufwerk einbinden</translation>
    </message>
    <message>
        <source>This will mount a drive with no media inserted.</source>
        <comment>MntEmptyFloppyDescrText</comment>
        <translation>Damit wird ein Laufwerk ohne eingelegten Datenträger eingebunden.</translation>
    </message>
    <message>
        <source>Size parameters:</source>
        <comment>SizeText</comment>
        <translation>Größenparameter:</translation>
    </message>
    <message>
        <source>Set -size parameters…</source>
        <comment>SetSizeText</comment>
        <translation>Parameter für -size festlegen…</translation>
    </message>
    <message>
        <source>Sets the size of the drive, where drivesize is of the form &quot;bps,spc,tcl,fcl&quot;:</source>
        <comment>SetSizeSubtext1</comment>
        <translation>Legt die Größe des Laufwerks fest, wobei die Größe die Form „bps,spc,tcl,fcl“ hat:</translation>
    </message>
    <message>
        <source>bps: bytes per sector, by default 512 for regular drives and 2048 for CD-ROM drives</source>
        <comment>SetsizeSubtext2</comment>
        <translation>bps: Bytes pro Sektor, standardmäßig 512 für gewöhnliche Laufwerke und 2.048 für CD-ROM-Laufwerke</translation>
    </message>
    <message>
        <source>spc: sectors per cluster, usually between 1 and 127</source>
        <comment>SetsizeSubtext3</comment>
        <translation>spc: Sektoren pro Cluster, meist zwischen 1 und 127</translation>
    </message>
    <message>
        <source>Set size parameters to default</source>
        <comment>ResetSizeText</comment>
        <translation>Größenparameter auf Standard setzen</translation>
    </message>
    <message>
        <source>Free size on disk:</source>
        <comment>FreeSizeText</comment>
        <translation>Freier Platz auf dem Datenträger:</translation>
    </message>
    <message>
        <source>Set the emulated freesize amount.</source>
        <comment>FreeSizeSubtext</comment>
        <translation>Den emulierten freien Platz festlegen.</translation>
    </message>
    <message>
        <source>Set -freesize parameter…</source>
        <comment>FreesizeBvlText</comment>
        <translation>Parameter für -freesize festlegen…</translation>
    </message>
    <message>
        <source>Set free size to default</source>
        <comment>ResetFreesizeText</comment>
        <translation>Freien Platz auf Standard setzen</translation>
    </message>
    <message>
        <source>File system</source>
        <comment>FileSystemText</comment>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>None</source>
        <comment>NoneFsText</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>If you choose &apos;#NoneFsText&apos;, the image will be mounted by drive number, overriding the drive letter.</source>
        <comment>NoneFsSubtext</comment>
        <translation>Wenn Sie „#NoneFsText“ wählen, wird das Abbild über die Laufwerksnummer eingebunden, die den Laufwerksbuchstaben ersetzt.</translation>
    </message>
    <message>
        <source>Drive number:</source>
        <comment>DrvNmbrText</comment>
        <translation>Laufwerksnummer:</translation>
    </message>
    <message>
        <source>Set file system settings to default</source>
        <comment>ResetFilesystemText</comment>
        <translation>Einstellungen des Dateisystems auf Standard setzen</translation>
    </message>
    <message>
        <source>Mount the system&apos;s RAM disk as</source>
        <comment>DriveMntRamDiskText</comment>
        <translation>Die RAM-Disk des Systems einbinden als</translation>
    </message>
    <message>
        <source>Set RAM disk…</source>
        <comment>SetRamDriveMenuitemText</comment>
        <translation>RAM-Disk festlegen…</translation>
    </message>
    <message>
        <source>Mount the RAM disk to &apos;#GameTitle&apos;?</source>
        <comment>SetRamdriveTitle</comment>
        <translation>Die RAM-Disk für „#GameTitle“ einbinden?</translation>
    </message>
    <message>
        <source>Mount the RAM disk as well?</source>
        <comment>SetRamdriveTitle0</comment>
        <translation>Die RAM-Disk ebenfalls einbinden?</translation>
    </message>
    <message>
        <source>This feature will mount the system&apos;s RAM disk (a memory volume) as drive in DOSBox.</source>
        <comment>SetRamdriveTitleSubtext</comment>
        <translation>Damit wird die RAM-Disk des Systems (ein Speichervolume) als Laufwerk in DOSBox eingebunden.</translation>
    </message>
    <message>
        <source>If you&apos;ve already set other CD-ROMs in the Drives section, be aware that DOSBox supports multiple CD-ROMs in continuous order only.</source>
        <comment>DriveMntRamdiskDescrCDText1</comment>
        <translation>Haben Sie im Bereich „Laufwerke“ bereits andere CD-ROMs festgelegt, beachten Sie, dass DOSBox mehrere CD-ROMs nur in lückenloser Folge unterstützt.</translation>
    </message>
    <message>
        <source>Currently, no CD-ROM drive has been set.</source>
        <comment>DriveMntRamdiskDescrCDText2</comment>
        <translation>Zurzeit ist kein CD-ROM-Laufwerk festgelegt.</translation>
    </message>
    <message>
        <source>CD-ROM drives already in use are: #CdStr</source>
        <comment>DriveMntRamdiskDescrCDText3</comment>
        <translation>Bereits belegte CD-ROM-Laufwerke: #CdStr</translation>
    </message>
    <message>
        <source>At the time Morvalinth has been started, a RAM disk was available. Currently, it seems the RAM disk has been ejected now.</source>
        <comment>DriveMntRamdiskDescrNotavailableText</comment>
        <translation>Als Morvalinth gestartet wurde, war eine RAM-Disk verfügbar. Zurzeit scheint die RAM-Disk ausgeworfen zu sein.</translation>
    </message>
    <message>
        <source>Set RAM disk options…</source>
        <comment>DrvMntRamdiskBtnText</comment>
        <translation>Optionen der RAM-Disk festlegen…</translation>
    </message>
    <message>
        <source>Mount Morvalinth Toolbox at game start</source>
        <comment>MountToolboxText</comment>
        <translation>Morvalinth-Werkzeugkasten beim Spielstart einbinden</translation>
    </message>
    <message>
        <source>Deactivated, because it will be started from Toolbox.</source>
        <comment>MountToolbGameText</comment>
        <translation>Abgeschaltet, weil es aus dem Werkzeugkasten gestartet wird.</translation>
    </message>
    <message>
        <source>Toolbox drive settings…</source>
        <comment>SetToolbDriveMenuitemText</comment>
        <translation>Einstellungen des Werkzeugkasten-Laufwerks…</translation>
    </message>
    <message>
        <source>Count CD/DVD drives…</source>
        <comment>CountCDText</comment>
        <translation>CD-/DVD-Laufwerke zählen…</translation>
    </message>
    <message>
        <source>DOSBox will count your CD/DVD drives now. In case you&apos;ve connected more than one CD/DVD drive to your computer and there are plans to run your game with real CD inserted, put the CD into your preferred drive and click &apos;#CountCdRunCmndText&apos; to let DOSBox count your CD/DVD drives now. After counting the CD/DVD drives, you&apos;ll know which &apos;-usecd&apos; parameter value belongs to your preferred CD/DVD drive.</source>
        <comment>CountCdPreText</comment>
        <translation>DOSBox zählt jetzt Ihre CD-/DVD-Laufwerke. Haben Sie mehr als ein CD-/DVD-Laufwerk an Ihren Computer angeschlossen und möchten Sie Ihr Spiel mit eingelegter echter CD starten, legen Sie die CD in das gewünschte Laufwerk und klicken Sie auf „#CountCdRunCmndText“, damit DOSBox Ihre CD-/DVD-Laufwerke jetzt zählt. Danach wissen Sie, welcher Wert des Parameters „-usecd“ zu Ihrem gewünschten CD-/DVD-Laufwerk gehört.</translation>
    </message>
    <message>
        <source>When DOSBox runs the count command, the resulting number listed on the left is the number which should be selected at &apos;#DriveLowLevelText&apos;.</source>
        <comment>CountCdExplanationText</comment>
        <translation>Wenn DOSBox den Zählbefehl ausführt, ist die links angezeigte Zahl diejenige, die bei „#DriveLowLevelText“ gewählt werden sollte.</translation>
    </message>
    <message>
        <source>Start DOSBox to count CD/DVD drives now</source>
        <comment>CountCdRunCmndText</comment>
        <translation>DOSBox jetzt starten, um die CD-/DVD-Laufwerke zu zählen</translation>
    </message>
    <message>
        <source>Run DOSBox and count CD/DVD drives…</source>
        <comment>CountCDTooltipText</comment>
        <translation>DOSBox starten und CD-/DVD-Laufwerke zählen…</translation>
    </message>
    <message>
        <source>Low-Level SDL support</source>
        <comment>DriveLowLevelText</comment>
        <translation>Low-Level-Unterstützung von SDL</translation>
    </message>
    <message>
        <source>Which number to choose?…</source>
        <comment>DriveLowLevelBtntext</comment>
        <translation>Welche Zahl wählen?…</translation>
    </message>
    <message>
        <source>Floppy settings</source>
        <comment>DrivesMenuFloppyText</comment>
        <translation>Diskettenlaufwerke</translation>
    </message>
    <message>
        <source>HDD settings</source>
        <comment>DrivesMenuHddText</comment>
        <translation>Festplattenlaufwerke</translation>
    </message>
    <message>
        <source>Wait for user&apos;s keystroke after executing mount commands</source>
        <comment>AddPauseAfterMountText</comment>
        <translation>Nach den Befehlen zum Einbinden auf einen Tastendruck warten</translation>
    </message>
    <message>
        <source>A CD drive D: already has been set.</source>
        <comment>DrivesHddDErrTitleText</comment>
        <translation>Es wurde bereits ein CD-Laufwerk D: festgelegt.</translation>
    </message>
    <message>
        <source>To set a Hard Disk drive D: instead of, please remove the CD drive first.</source>
        <comment>DrivesHddDErrDescrText</comment>
        <translation>Um stattdessen ein Festplattenlaufwerk D: festzulegen, entfernen Sie bitte zuerst das CD-Laufwerk.</translation>
    </message>
    <message>
        <source>Please type one letter from A to Z as the drive letter of the RAM disk.</source>
        <comment>RamDiskLetterText</comment>
        <translation>Bitte geben Sie einen Buchstaben von A bis Z als Laufwerksbuchstaben der RAM-Disk ein.</translation>
    </message>
    <message>
        <source>Drive #DrvLtr is used already by a drive of this game or by the Toolbox. Please choose another drive letter for the RAM disk.</source>
        <comment>RamDiskLetterUsedText</comment>
        <translation>Laufwerk #DrvLtr wird bereits von einem Laufwerk dieses Spiels oder vom Werkzeugkasten verwendet. Bitte wählen Sie einen anderen Laufwerksbuchstaben für die RAM-Disk.</translation>
    </message>
    <message>
        <source>Hard disk</source>
        <comment>TypeHardDiskText</comment>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>tcl: total clusters, between 1 and 65535</source>
        <comment>SetsizeSubtext4</comment>
        <translation>tcl: Cluster insgesamt, zwischen 1 und 65.535</translation>
    </message>
    <message>
        <source>fcl: total free clusters, between 0 and tcl</source>
        <comment>SetsizeSubtext5</comment>
        <translation>fcl: freie Cluster insgesamt, zwischen 0 und tcl</translation>
    </message>
    <message>
        <source>drive R:</source>
        <comment>DriveMntRamDiskAsRText</comment>
        <translation>Laufwerk R:</translation>
    </message>
    <message>
        <source>another drive</source>
        <comment>DriveMntRamDiskOtherText</comment>
        <translation>ein anderes Laufwerk</translation>
    </message>
    <message>
        <source>on</source>
        <comment>DriveMntRamdiskAsLetterText</comment>
        <translation>auf</translation>
    </message>
    <message>
        <source>Usually, floppy drives are connected to drive letters A: or B:, so it&apos;s recommended to set the drive letter appropriate.</source>
        <comment>DriveMntRamdiskDescrFloppyText1</comment>
        <translation>Diskettenlaufwerke liegen meist auf den Laufwerksbuchstaben A: oder B:, daher ist ein passender Laufwerksbuchstabe zu empfehlen.</translation>
    </message>
    <message>
        <source>Be aware: in Drives section, a floppy drive A: has been set already.</source>
        <comment>DriveMntRamdiskDescrFloppyText2</comment>
        <translation>Beachten Sie: Im Bereich „Laufwerke“ wurde bereits ein Diskettenlaufwerk A: festgelegt.</translation>
    </message>
    <message>
        <source>Mounting the RAM disk as a hard disk drive should be the best selection available, which doesn&apos;t require some special hints to follow.</source>
        <comment>DriveMntRamdiskDescrHddText</comment>
        <translation>Die RAM-Disk als Festplattenlaufwerk einzubinden ist wohl die beste Wahl; dabei ist nichts Besonderes zu beachten.</translation>
    </message>
    <message>
        <source>This will mount a Toolbox folder as drive #MntToolbAsDrv in DOSBox.</source>
        <comment>MountToolbSubtext</comment>
        <translation>Damit wird ein Werkzeugkasten-Ordner in DOSBox als Laufwerk #MntToolbAsDrv eingebunden.</translation>
    </message>
    <message>
        <source>CD-ROM settings</source>
        <comment>DrivesMenuCdText</comment>
        <translation>CD-ROM-Laufwerke</translation>
    </message>
    <message>
        <source>List mount commands</source>
        <comment>ListMntMenuText</comment>
        <translation>Befehle zum Einbinden auflisten</translation>
    </message>
    <message>
        <source>View configuration file</source>
        <comment>ListConfMenuText</comment>
        <translation>Konfigurationsdatei ansehen</translation>
    </message>
    <message>
        <source>Test mount commands</source>
        <comment>TestMntMenuText</comment>
        <translation>Befehle zum Einbinden testen</translation>
    </message>
    <message>
        <source>Please do not mount a boot drive in DOSBox!</source>
        <comment>WarnBootDriveMsg1</comment>
        <translation>Bitte binden Sie in DOSBox kein Boot-Laufwerk ein!</translation>
    </message>
    <message>
        <source>&amp;Drives</source>
        <comment>DrivesMenuText</comment>
        <translation>&amp;Laufwerke</translation>
    </message>
    <message>
        <source>&amp;Driv.</source>
        <comment>DrivesMenuTextShort</comment>
        <translation>&amp;Lfw.</translation>
    </message>
    <message>
        <source>G&amp;raphics</source>
        <comment>GraphicsMenuText</comment>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>G&amp;r.</source>
        <comment>GraphicsMenuTextShort</comment>
        <translation>&amp;Gr.</translation>
    </message>
    <message>
        <source>Mount this folder as Drive #DrvLtr of game &apos;#GameTitle&apos;:</source>
        <comment>DriveFldrOtherTitleText</comment>
        <translation>Diesen Ordner als Laufwerk #DrvLtr des Spiels „#GameTitle“ einbinden:</translation>
    </message>
    <message>
        <source>This DOSBox version mounts no overlay drives: the game writes into the original folder.</source>
        <comment>DriveOverlayNotOfferedText</comment>
        <translation>Diese DOSBox-Version bindet keine Overlay-Laufwerke ein: Das Spiel schreibt in den ursprünglichen Ordner.</translation>
    </message>
    <message>
        <source>There is no copy of the Toolbox in the data folder to mount: copy it there first, from the File menu or with the button under the Toolbox list.</source>
        <comment>MountToolbNoCopyText</comment>
        <translation>Im Datenordner liegt keine Kopie des Werkzeugkastens zum Einbinden: Kopieren Sie sie zuerst dorthin, über das Menü „Datei“ oder mit der Schaltfläche unter der Liste des Werkzeugkastens.</translation>
    </message>
    <message>
        <source>Select an image file to add</source>
        <comment>SelimgFileTitleText</comment>
        <translation>Ein Abbild zum Hinzufügen wählen</translation>
    </message>
    <message>
        <source>The action is cancelled.</source>
        <comment>WarnBootDriveMsg2</comment>
        <translation>Der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>Letter D: is not free: drive D: is a hard disk.</source>
        <comment>CdLetterHardDiskText</comment>
        <translation>Buchstabe D: ist nicht frei: Laufwerk D: ist eine Festplatte.</translation>
    </message>
    <message>
        <source>Not free until the CD drive just before mounts a disk image: #DrvLtrs</source>
        <comment>CdLetterNoImageText</comment>
        <translation>Erst frei, wenn das CD-Laufwerk direkt davor ein Abbild einbindet: #DrvLtrs</translation>
    </message>
    <message>
        <source>There is no disk image &quot;%1&quot;.</source>
        <translation>Es gibt kein Abbild „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no disk image this drive takes.</source>
        <translation>„%1“ ist kein Abbild, das dieses Laufwerk annimmt.</translation>
    </message>
    <message>
        <source>Select an overlay folder</source>
        <comment>DriveSelOverlayText</comment>
        <translation>Einen Overlay-Ordner wählen</translation>
    </message>
    <message>
        <source>Drive size for &apos;#GameTitle&apos;</source>
        <comment>SetSizeTitleText</comment>
        <translation>Laufwerksgröße für „#GameTitle“</translation>
    </message>
    <message>
        <source>File system settings</source>
        <comment>FileSystemTitleText</comment>
        <translation>Einstellungen des Dateisystems</translation>
    </message>
    <message>
        <source>RAM disk for &apos;#GameTitle&apos;</source>
        <comment>RamDiskWindowTitle</comment>
        <translation>RAM-Disk für „#GameTitle“</translation>
    </message>
    <message>
        <source>RAM disk</source>
        <comment>RamDiskWindowTitle0</comment>
        <translation>RAM-Disk</translation>
    </message>
    <message>
        <source>Select a folder as CD-ROM drive</source>
        <comment>DriveCDselFolderTitle</comment>
        <translation>Einen Ordner als CD-ROM-Laufwerk wählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no floppy image.</source>
        <translation>„%1“ enthält kein Diskettenabbild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no hard-disk image.</source>
        <translation>„%1“ enthält kein Festplattenabbild.</translation>
    </message>
</context>
<context>
    <name>DroppedItems</name>
    <message>
        <source>These items were not taken: they are not in a folder of this computer but on a network place or device that the file manager reaches, and DOSBox can be given only the folders and files of this computer. Copy them into a folder of this computer, then drop them from there.</source>
        <translation>Diese Objekte wurden nicht übernommen: Sie liegen nicht in einem Ordner dieses Computers, sondern an einem Netzwerkort oder auf einem Gerät, das der Dateimanager erreicht, und DOSBox lassen sich nur Ordner und Dateien dieses Computers übergeben. Kopieren Sie sie in einen Ordner dieses Computers und ziehen Sie sie von dort hierher.</translation>
    </message>
</context>
<context>
    <name>EmulatorProcesses</name>
    <message>
        <source>Morvalinth cannot reach DOSBox&apos;s window, so it can stop DOSBox only by a signal, and what the game wrote last may be lost. To keep it, end the game in DOSBox&apos;s own window first.</source>
        <translation>Morvalinth erreicht das Fenster von DOSBox nicht und kann DOSBox daher nur durch ein Signal stoppen; was das Spiel zuletzt geschrieben hat, kann dabei verloren gehen. Damit es erhalten bleibt, beenden Sie das Spiel zuerst im Fenster von DOSBox.</translation>
    </message>
    <message>
        <source>End It in Its Window First</source>
        <translation>Zuerst im Fenster beenden</translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>Not a DOS executable file.</source>
        <comment>NotDosProgramText</comment>
        <translation>Keine ausführbare DOS-Datei.</translation>
    </message>
    <message>
        <source>The games list cannot be changed now.</source>
        <comment>ListProtectedText</comment>
        <translation>Die Spieleliste kann jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <source>No further game can be added: the games list holds as many games as Morvalinth can keep.</source>
        <comment>NoRoomForGameText</comment>
        <translation>Es kann kein weiteres Spiel hinzugefügt werden: Die Spieleliste enthält so viele Spiele, wie Morvalinth verwalten kann.</translation>
    </message>
    <message>
        <source>The game was removed, but its folder in &apos;Configurations&apos; could not be cleaned up.</source>
        <comment>ProfileCleanupFailedText</comment>
        <translation>Das Spiel wurde entfernt, aber sein Ordner in „Configurations“ konnte nicht aufgeräumt werden.</translation>
    </message>
    <message>
        <source>There is no program &quot;%1&quot; that can be read.</source>
        <comment>NoProgramThereText</comment>
        <translation>Es gibt kein lesbares Programm „%1“.</translation>
    </message>
    <message>
        <source>The games list was not read whole, so Morvalinth protects it from being written over and neither adds nor removes games. Restore a copy of the games list with &apos;#RestoreItem&apos;, or repair the file, then start Morvalinth again.</source>
        <comment>ListProtectedDetailText</comment>
        <translation>Die Spieleliste wurde nicht vollständig gelesen, daher schützt Morvalinth sie vor dem Überschreiben und fügt weder Spiele hinzu noch entfernt es welche. Stellen Sie mit „#RestoreItem“ eine Kopie der Spieleliste wieder her oder reparieren Sie die Datei und starten Sie Morvalinth dann erneut.</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
</context>
<context>
    <name>FileTypeTexts</name>
    <message>
        <source>DOSBox Config File</source>
        <comment>FileTypeConfigText</comment>
        <translation>DOSBox-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>DOSBox Language File</source>
        <comment>FileTypeLangText</comment>
        <translation>DOSBox-Sprachdatei</translation>
    </message>
    <message>
        <source>PC Application</source>
        <comment>FileTypePCAppText</comment>
        <translation>PC-Programm</translation>
    </message>
    <message>
        <source>Morvalinth User&apos;s Games list</source>
        <comment>FileTypeMvGameslistText</comment>
        <translation>Morvalinth-Liste der eigenen Spiele</translation>
    </message>
    <message>
        <source>DOSBox Hard Disk Drive image</source>
        <comment>FiletypeHddText</comment>
        <translation>DOSBox-Festplattenabbild</translation>
    </message>
    <message>
        <source>DOSBox Floppy image</source>
        <comment>FileTypeFloppyText</comment>
        <translation>DOSBox-Diskettenabbild</translation>
    </message>
    <message>
        <source>DOSBox Key Mapper File</source>
        <comment>FileTypeMapperfileText</comment>
        <translation>DOSBox-Key-Mapper-Datei</translation>
    </message>
    <message>
        <source>Morvalinth&apos;s included Games settings</source>
        <comment>FileTypeMvToolbGameslistText</comment>
        <translation>Einstellungen der enthaltenen Spiele von Morvalinth</translation>
    </message>
    <message>
        <source>Morvalinth Toolbox settings</source>
        <comment>FileTypeMvToolbAppslistText</comment>
        <translation>Einstellungen des Morvalinth-Werkzeugkastens</translation>
    </message>
    <message>
        <source>Morvalinth DOSBox settings</source>
        <comment>FileTypeDosbSettingsText</comment>
        <translation>DOSBox-Einstellungen von Morvalinth</translation>
    </message>
    <message>
        <source>DOSBox CD-ROM image</source>
        <comment>FileTypeCdText</comment>
        <translation>DOSBox-CD-Abbild</translation>
    </message>
    <message>
        <source>Morvalinth User&apos;s Games list</source>
        <comment>FileTypeMvGameslistText_x86</comment>
        <translation>Morvalinth-Liste der eigenen Spiele</translation>
    </message>
    <message>
        <source>Morvalinth User&apos;s Games list</source>
        <comment>FileTypeMvGameslistText_x64</comment>
        <translation>Morvalinth-Liste der eigenen Spiele</translation>
    </message>
</context>
<context>
    <name>FixesModul</name>
    <message>
        <source>Mac OS X Lion broke the full-screen ability of some SDL-based applications like DOSBox.</source>
        <comment>Fix_Lion_Titletext</comment>
        <translation>Mac OS X Lion hat den Vollbildmodus mancher SDL-Programme wie DOSBox unbrauchbar gemacht.</translation>
    </message>
    <message>
        <source>If fullscreen setting is found again, don&apos;t ask me again</source>
        <comment>Fix_Lion_Remembertext1</comment>
        <translation>Wenn wieder eine Vollbildeinstellung gefunden wird, nicht mehr fragen</translation>
    </message>
    <message>
        <source>Remember me again</source>
        <comment>Fix_Lion_Remembertext2</comment>
        <translation>Wieder daran erinnern</translation>
    </message>
    <message>
        <source>When a full-screen setting is found again</source>
        <comment>FullScreenOfferChoiceText</comment>
        <translation>Wenn wieder eine Vollbildeinstellung gefunden wird</translation>
    </message>
    <message>
        <source>The setting &apos;KEYB.EXE&apos; has been removed from Morvalinth. Please check your keyboard settings now.</source>
        <comment>FixKbdMsgText</comment>
        <translation>Die Einstellung „KEYB.EXE“ wurde aus Morvalinth entfernt. Bitte prüfen Sie jetzt Ihre Tastatureinstellungen.</translation>
    </message>
    <message>
        <source>Sorry, a Disk Image file has been removed from Drive C:, because Morvalinth no longer supports this setting.</source>
        <comment>RmvimageFromCMsgText</comment>
        <translation>Ein Abbild wurde leider aus Laufwerk C: entfernt, weil Morvalinth diese Einstellung nicht mehr unterstützt.</translation>
    </message>
    <message>
        <source>Do you want to reset the settings for </source>
        <comment>ResetSettingsTitle1</comment>
        <translation>Möchten Sie die Einstellungen für </translation>
    </message>
    <message>
        <source>&apos;?</source>
        <comment>ResetSettingsTitle2</comment>
        <translation>&apos; zurücksetzen?</translation>
    </message>
    <message>
        <source>By clicking &apos;OK&apos; or by pressing the Return key, the settings listed in the window will be reset to their default settings.</source>
        <comment>ResetSettingsDescrText</comment>
        <translation>Wenn Sie auf „OK“ klicken oder die Eingabetaste drücken, werden die im Fenster aufgeführten Einstellungen auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Do you want to clear the AUTOEXEC lines of the entry &apos;#GameTitle&apos;?</source>
        <comment>ResetSettingsAutoeTitle</comment>
        <translation>Möchten Sie die AUTOEXEC-Zeilen des Eintrags „#GameTitle“ leeren?</translation>
    </message>
    <message>
        <source> of the entry &apos;#GameTitle&apos;?</source>
        <comment>ResetSettingsTitleSuffix</comment>
        <translation> des Eintrags „#GameTitle“ zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset the settings for the </source>
        <comment>ResetSettingsTitle11</comment>
        <translation>Möchten Sie die Einstellungen für den </translation>
    </message>
    <message>
        <source>By clicking &apos;OK&apos; or by pressing the Return key, the lines in AUTOEXEC section will be deleted.</source>
        <comment>ResetSettingsAutoDescrText</comment>
        <translation>Wenn Sie auf „OK“ klicken oder die Eingabetaste drücken, werden die Zeilen im Abschnitt AUTOEXEC gelöscht.</translation>
    </message>
    <message>
        <source>Do you want to reset the settings of the #aSheetWndwTitle?</source>
        <comment>ResetSettingsTitle111</comment>
        <translation>Möchten Sie die Einstellungen von „#aSheetWndwTitle“ zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset the settings of the #aSheetWndwTitle?</source>
        <comment>ResetSettingsTitle112</comment>
        <translation>Möchten Sie die Einstellungen von „#aSheetWndwTitle“ zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset the Scancodes setting?</source>
        <comment>ResetScancodesTitleText</comment>
        <translation>Möchten Sie die Einstellung „Symboltasten“ zurücksetzen?</translation>
    </message>
    <message>
        <source>When doing so, its setting will be set to true.</source>
        <comment>ResetScancodesText</comment>
        <translation>Dann wird sie auf „true“ gesetzt.</translation>
    </message>
    <message>
        <source>Do you want to reset the </source>
        <comment>ResetSettingsTitle113</comment>
        <translation>Möchten Sie die Einstellungen von </translation>
    </message>
    <message>
        <source>Set &apos;autolock&apos; to false and Mouse Sensitivity to the value of 100.</source>
        <comment>ResetMouseSettingsSubtext</comment>
        <translation>„autolock“ auf „false“ und die Mausempfindlichkeit auf den Wert 100 setzen.</translation>
    </message>
    <message>
        <source>Do you want to reset the </source>
        <comment>ResetSettingsTitle114</comment>
        <translation>Möchten Sie die Einstellungen des </translation>
    </message>
    <message>
        <source> settings?</source>
        <comment>ResetSettingsTitle22</comment>
        <translation> zurücksetzen?</translation>
    </message>
    <message>
        <source> settings?</source>
        <comment>ResetSettingsTitle23</comment>
        <translation> zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset the OPL settings?</source>
        <comment>ResetSettingsTitleOplText</comment>
        <translation>Möchten Sie die OPL-Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset this memory setting?</source>
        <comment>ResetSettingsTitleMemOneText</comment>
        <translation>Möchten Sie diese Speichereinstellung zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset these settings?</source>
        <comment>ResetSettingsTitleCommonMoreText</comment>
        <translation>Möchten Sie diese Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset the size parameter values?</source>
        <comment>ResetSizeParamsText</comment>
        <translation>Möchten Sie die Werte der Größenparameter zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset the freesize parameter values?</source>
        <comment>ResetFreesizeParamsText</comment>
        <translation>Möchten Sie die Werte der Parameter für freien Platz zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to eject this drive?</source>
        <comment>ResetSettingsEjectTitle</comment>
        <translation>Möchten Sie dieses Laufwerk auswerfen?</translation>
    </message>
    <message>
        <source>If you confirm this question, this drive will be removed from the setting.</source>
        <comment>ResetSettingsEjectText</comment>
        <translation>Wenn Sie diese Frage bestätigen, wird dieses Laufwerk aus der Einstellung entfernt.</translation>
    </message>
    <message>
        <source>Remove DOSBox from this entry?</source>
        <comment>ResetSettingsDOSbTitle</comment>
        <translation>DOSBox aus diesem Eintrag entfernen?</translation>
    </message>
    <message>
        <source>Do you want to remove DOSBox from this entry? Remember that the application DOSBox will be recognized automatically when Morvalinth starts again.</source>
        <comment>ResetSettingsDOSbText</comment>
        <translation>Möchten Sie DOSBox aus diesem Eintrag entfernen? Denken Sie daran, dass das Programm DOSBox beim nächsten Start von Morvalinth automatisch erkannt wird.</translation>
    </message>
    <message>
        <source>Some technical reasons broke the fullscreen-ability of SDL-based applications like DOSBox, so Morvalinth can remove the fullscreen setting of all your games now. Click &apos;OK&apos; to confirm this offer, or &apos;Cancel&apos; to leave the setting as is.</source>
        <comment>Fix_Lion_Text</comment>
        <translation>Aus technischen Gründen funktioniert der Vollbildmodus von SDL-Programmen wie DOSBox nicht mehr, daher kann Morvalinth jetzt die Vollbildeinstellung aller Ihrer Spiele entfernen. Klicken Sie auf „OK“, um dieses Angebot anzunehmen, oder auf „Abbrechen“, um die Einstellung zu lassen, wie sie ist.</translation>
    </message>
    <message>
        <source>The parameter values will be reset to their default values.</source>
        <comment>ResetSizeParamsSubtext</comment>
        <translation>Die Parameter werden auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Remove this folder from the settings?</source>
        <comment>ResetSettingsFldrRemoveText</comment>
        <translation>Diesen Ordner aus den Einstellungen entfernen?</translation>
    </message>
    <message>
        <source>key mapper</source>
        <comment>KeyMapperSettingsName</comment>
        <translation>Key-Mappers</translation>
    </message>
    <message>
        <source>Do you want to reset the settings for the real port of the entry &apos;#GameTitle&apos;?</source>
        <comment>ResetRealPortTitleText</comment>
        <translation>Möchten Sie die Einstellungen der echten Schnittstelle des Eintrags „#GameTitle“ zurücksetzen?</translation>
    </message>
    <message>
        <source>Full-screen problem</source>
        <comment>Fix_Lion_Titletext</comment>
        <translation>Problem mit dem Vollbildmodus</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>ResetSheetWindowTitle</comment>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Delete games list copy</source>
        <comment>DeleteCopyWindowTitle</comment>
        <translation>Kopie der Spieleliste löschen</translation>
    </message>
    <message>
        <source>Clear AUTOEXEC lines</source>
        <comment>ClearAutoexecWindowTitle</comment>
        <translation>AUTOEXEC-Zeilen leeren</translation>
    </message>
    <message>
        <source>Eject drive</source>
        <comment>EjectDriveWindowTitle</comment>
        <translation>Laufwerk auswerfen</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <comment>RemoveFolderWindowTitle</comment>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Remove DOSBox</source>
        <comment>RemoveEmulatorWindowTitle</comment>
        <translation>DOSBox entfernen</translation>
    </message>
    <message>
        <source>Mount commands</source>
        <comment>MountDisplayWindowTitle</comment>
        <translation>Befehle zum Einbinden</translation>
    </message>
    <message>
        <source>Copy DB-INFO.BAT</source>
        <comment>CopyTolbrekWindowTitle</comment>
        <translation>DB-INFO.BAT kopieren</translation>
    </message>
</context>
<context>
    <name>FloppyCdDrivePage</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>A drive takes at most six images.</source>
        <translation>Ein Laufwerk nimmt höchstens sechs Abbilder auf.</translation>
    </message>
    <message>
        <source>The cue sheet %1 names no track.</source>
        <translation>Die Cue-Datei %1 nennt keine Spur.</translation>
    </message>
    <message>
        <source>Tracks of %1: %2</source>
        <translation>Spuren von %1: %2</translation>
    </message>
    <message>
        <source>%1 (refused: not in the sheet&apos;s own folder)</source>
        <translation>%1 (abgelehnt: nicht im Ordner der Cue-Datei)</translation>
    </message>
    <message>
        <source>%1 (refused: missing or no plain file)</source>
        <translation>%1 (abgelehnt: fehlt oder keine einfache Datei)</translation>
    </message>
    <message>
        <source>%1 (refused: no CD track&apos;s name)</source>
        <translation>%1 (abgelehnt: kein Name einer CD-Spur)</translation>
    </message>
    <message>
        <source>%1 (refused: holds no track of its kind)</source>
        <translation>%1 (abgelehnt: enthält keine Spur ihrer Art)</translation>
    </message>
    <message>
        <source>%1 is larger than any cue sheet (more than 1&#xa0;MiB): a run leaves it out.</source>
        <translation>%1 ist größer als jede Cue-Datei (mehr als 1&#xa0;MiB): Ein Start lässt sie aus.</translation>
    </message>
    <message>
        <source>%1 (refused: its name is not UTF-8)</source>
        <translation>%1 (abgelehnt: der Name ist kein UTF-8)</translation>
    </message>
</context>
<context>
    <name>GameFilesModul</name>
    <message>
        <source>No EXE files have been found in this folder.</source>
        <comment>GameExeFileNotFoundText</comment>
        <translation>In diesem Ordner wurden keine EXE-Dateien gefunden.</translation>
    </message>
    <message>
        <source>Run DOS game with:</source>
        <comment>GameExeFileText</comment>
        <translation>DOS-Spiel starten mit:</translation>
    </message>
    <message>
        <source>Readme files found:</source>
        <comment>ReadmefilesText</comment>
        <translation>Gefundene Liesmich-Dateien:</translation>
    </message>
    <message>
        <source>View file</source>
        <comment>ReadmeBtnText</comment>
        <translation>Datei ansehen</translation>
    </message>
    <message>
        <source>Open this folder in Finder</source>
        <comment>OpenFldrinFinderText</comment>
        <translation>Diesen Ordner im Finder öffnen</translation>
    </message>
    <message>
        <source>Open this folder in the file manager</source>
        <comment>OpenFldrinFinderText</comment>
        <translation>Diesen Ordner im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>If a game offers start parameters, they&apos;re given at the game start in the command line.</source>
        <comment>GameParamSubText1</comment>
        <translation>Bietet ein Spiel Startparameter, werden sie beim Spielstart in der Befehlszeile übergeben.</translation>
    </message>
    <message>
        <source>Morvalinth allows up to 6 parameters, and the checkbox located left from a parameter enables you to handle it.</source>
        <comment>GameParamSubText4</comment>
        <translation>Morvalinth erlaubt bis zu 6 Parameter; mit dem Ankreuzfeld links neben einem Parameter schalten Sie ihn ein oder aus.</translation>
    </message>
    <message>
        <source>&apos;Configurations&apos; folder in Morvalinth&apos;s Application Support folder:</source>
        <comment>AppSprtTitleText</comment>
        <translation>Ordner „Configurations“ im Application-Support-Ordner von Morvalinth:</translation>
    </message>
    <message>
        <source>&apos;Configurations&apos; folder in Morvalinth&apos;s data folder, #DataFolder:</source>
        <comment>AppSprtTitleText</comment>
        <translation>Ordner „Configurations“ im Datenordner von Morvalinth, #DataFolder:</translation>
    </message>
    <message>
        <source>List folders marked as &apos;#ProfileDeactivatedText&apos; only</source>
        <comment>AppSprtListDeactivatedText</comment>
        <translation>Nur als „#ProfileDeactivatedText“ markierte Ordner auflisten</translation>
    </message>
    <message>
        <source>Delete marked folder…</source>
        <comment>AppSprtDeleteMarkedFldrText</comment>
        <translation>Markierten Ordner löschen…</translation>
    </message>
    <message>
        <source>Delete marked file…</source>
        <comment>AppSprtDeleteMarkedFileText</comment>
        <translation>Markierte Datei löschen…</translation>
    </message>
    <message>
        <source>Open marked folder in Finder</source>
        <comment>OpenMarkedFldrinFinderText</comment>
        <translation>Markierten Ordner im Finder öffnen</translation>
    </message>
    <message>
        <source>Open marked folder in the file manager</source>
        <comment>OpenMarkedFldrinFinderText</comment>
        <translation>Markierten Ordner im Dateimanager öffnen</translation>
    </message>
    <message>
        <source> (deactivated)</source>
        <comment>ProfileDeactivatedText</comment>
        <translation> (deaktiviert)</translation>
    </message>
    <message>
        <source>When you start a DOS game, Morvalinth will export your settings in a configuration file inside its Application Support folder. DOSBox will read the settings from there. Usually, if you don&apos;t change the Captures path manually, your captures will be saved in this folder, too.</source>
        <comment>AppSprtDescrText1</comment>
        <translation>Wenn Sie ein DOS-Spiel starten, schreibt Morvalinth Ihre Einstellungen in eine Konfigurationsdatei in seinem Application-Support-Ordner. DOSBox liest die Einstellungen von dort. Wenn Sie den Pfad für Aufnahmen nicht selbst ändern, werden Ihre Aufnahmen meist ebenfalls in diesem Ordner gespeichert.</translation>
    </message>
    <message>
        <source>When you start a DOS game, Morvalinth will export your settings in a configuration file inside its data folder, #DataFolder. DOSBox will read the settings from there. Usually, if you don&apos;t change the Captures path manually, your captures will be saved in this folder, too.</source>
        <comment>AppSprtDescrText1</comment>
        <translation>Wenn Sie ein DOS-Spiel starten, schreibt Morvalinth Ihre Einstellungen in eine Konfigurationsdatei in seinem Datenordner, #DataFolder. DOSBox liest die Einstellungen von dort. Wenn Sie den Pfad für Aufnahmen nicht selbst ändern, werden Ihre Aufnahmen meist ebenfalls in diesem Ordner gespeichert.</translation>
    </message>
    <message>
        <source>If you delete a game from the games list, its &apos;Application Support&apos; folder should also be deleted automatically, except there are some extra files (captures) stored in it. If the later is the case, the folder will get an extension mark called &apos;#ProfileDeactivatedText&apos; instead of being deleted.</source>
        <comment>AppSprtDescrText2</comment>
        <translation>Wenn Sie ein Spiel aus der Spieleliste entfernen, sollte auch sein Ordner in „Application Support“ automatisch gelöscht werden, es sei denn, darin liegen weitere Dateien (Aufnahmen). In diesem Fall erhält der Ordner statt gelöscht zu werden die Markierung „#ProfileDeactivatedText“.</translation>
    </message>
    <message>
        <source>The file &apos;#File&apos; could not be opened: #Reason</source>
        <comment>ReadmeNotOpenedText</comment>
        <translation>Die Datei „#File“ konnte nicht geöffnet werden: #Reason</translation>
    </message>
    <message>
        <source>it is no longer there.</source>
        <comment>ReadmeGoneReason</comment>
        <translation>sie ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <comment>ReadmeUnreadableReason</comment>
        <translation>sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the desktop has no application for it.</source>
        <comment>ReadmeNoApplicationReason</comment>
        <translation>der Desktop hat kein Programm dafür.</translation>
    </message>
    <message>
        <source>Open #File</source>
        <comment>ReadmeViewStr</comment>
        <translation>#File öffnen</translation>
    </message>
    <message>
        <source>Open #File with TextEdit</source>
        <comment>ReadmeWithTextEditStr</comment>
        <translation>#File mit TextEdit öffnen</translation>
    </message>
    <message>
        <source>Open #File with the text editor</source>
        <comment>ReadmeWithTextEditStr</comment>
        <translation>#File mit dem Texteditor öffnen</translation>
    </message>
    <message>
        <source>Open &apos;#GameTitle&apos; in Finder</source>
        <comment>ViewMenuShowGmsFldrinFndrText</comment>
        <translation>„#GameTitle“ im Finder öffnen</translation>
    </message>
    <message>
        <source>Open &apos;#GameTitle&apos; in the file manager</source>
        <comment>ViewMenuShowGmsFldrinFndrText</comment>
        <translation>„#GameTitle“ im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; folder (#Name) in Finder</source>
        <comment>ViewMenuShowGmsDrvCinFinderExistsText</comment>
        <translation>Ordner von „Laufwerk C:“ (#Name) im Finder öffnen</translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; folder (#Name) in the file manager</source>
        <comment>ViewMenuShowGmsDrvCinFinderExistsText</comment>
        <translation>Ordner von „Laufwerk C:“ (#Name) im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; in Finder</source>
        <comment>ViewMenuShowGmsDrvCinFinderNoneText</comment>
        <translation>„Laufwerk C:“ im Finder öffnen</translation>
    </message>
    <message>
        <source>Open &apos;Drive C:&apos; in the file manager</source>
        <comment>ViewMenuShowGmsDrvCinFinderNoneText</comment>
        <translation>„Laufwerk C:“ im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Please read the game documentation to learn about its start parameters.</source>
        <comment>GameParamSubtext2</comment>
        <translation>Bitte lesen Sie die Dokumentation des Spiels, um seine Startparameter kennenzulernen.</translation>
    </message>
    <message>
        <source>A parameter begins either with a slash symbol (&apos;/&apos;) or a minus sign (&quot;-&quot;), and multiple ones are separated by the space char.</source>
        <comment>GameParamSubtext3</comment>
        <translation>Ein Parameter beginnt entweder mit einem Schrägstrich („/“) oder einem Minuszeichen („-“); mehrere werden durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Mount commands for &apos;#GameTitle&apos;:</source>
        <comment>ShowMntTitleText</comment>
        <translation>Befehle zum Einbinden für „#GameTitle“:</translation>
    </message>
    <message>
        <source>In DOSBox forums, if you&apos;ve been asked for your mount commands, just copy these lines to the forum:</source>
        <comment>ShowMntSubText</comment>
        <translation>Wenn Sie in DOSBox-Foren nach Ihren Befehlen zum Einbinden gefragt werden, kopieren Sie einfach diese Zeilen ins Forum:</translation>
    </message>
    <message>
        <source>In DOSBox forums, if you&apos;ve been asked for your config file content, just copy these lines to the forum:</source>
        <comment>ShowConfSubtext</comment>
        <translation>Wenn Sie in DOSBox-Foren nach dem Inhalt Ihrer Konfigurationsdatei gefragt werden, kopieren Sie einfach diese Zeilen ins Forum:</translation>
    </message>
    <message>
        <source>This file may include some useful information on how to use the game it belongs to.</source>
        <comment>ShowReadmeGamesubtext</comment>
        <translation>Diese Datei enthält vielleicht nützliche Hinweise dazu, wie das zugehörige Spiel zu bedienen ist.</translation>
    </message>
    <message>
        <source>Attempt to open file…</source>
        <comment>ShowlngstdText</comment>
        <translation>Datei wird geöffnet…</translation>
    </message>
    <message>
        <source>Showing Config File </source>
        <comment>ShowConfFileTitleText</comment>
        <translation>Konfigurationsdatei </translation>
    </message>
    <message>
        <source>Do you want to delete the folder &apos;#SelectedRowIndex&apos;?</source>
        <comment>AppSprtDeleteMarkedFldrTitleText</comment>
        <translation>Möchten Sie den Ordner „#SelectedRowIndex“ löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete the file &apos;#SelectedRowIndex&apos;?</source>
        <comment>AppSprtDeleteMarkedFileTitleText</comment>
        <translation>Möchten Sie die Datei „#SelectedRowIndex“ löschen?</translation>
    </message>
    <message>
        <source>Do you want to try to open the file &apos;#SelectedRowIndex&apos;?</source>
        <comment>AppSprtLaunchMarkedFileTitleText</comment>
        <translation>Möchten Sie versuchen, die Datei „#SelectedRowIndex“ zu öffnen?</translation>
    </message>
    <message>
        <source>If you want to keep the file, you may copy it to your Documents folder before removing it from inside the &apos;Application Support&apos; folder.</source>
        <comment>AppSprtDescrText4</comment>
        <translation>Möchten Sie die Datei behalten, können Sie sie in Ihren Dokumente-Ordner kopieren, bevor Sie sie aus dem Ordner „Application Support“ entfernen.</translation>
    </message>
    <message>
        <source>If you want to keep the file, you may copy it to your Documents folder before removing it from inside the data folder.</source>
        <comment>AppSprtDescrText4</comment>
        <translation>Möchten Sie die Datei behalten, können Sie sie in Ihren Dokumente-Ordner kopieren, bevor Sie sie aus dem Datenordner entfernen.</translation>
    </message>
    <message>
        <source>To do so, click the button &apos;#OpenMarkedFldrinFinderText&apos; first.</source>
        <comment>AppSprtDescrText5</comment>
        <translation>Klicken Sie dazu zuerst auf die Schaltfläche „#OpenMarkedFldrinFinderText“.</translation>
    </message>
    <message>
        <source>You can&apos;t delete folders which still contain some files.</source>
        <comment>AppSprtDelSubtext</comment>
        <translation>Ordner, die noch Dateien enthalten, können Sie nicht löschen.</translation>
    </message>
    <message>
        <source>The system tries to open the file now, by using its default application.</source>
        <comment>AppSprtLaunchMarkedFileText</comment>
        <translation>Das System versucht jetzt, die Datei mit ihrem Standardprogramm zu öffnen.</translation>
    </message>
    <message>
        <source>If no default application is known, the system will ask you to choose one.</source>
        <comment>AppSprtLaunchMarkedFileSubtext</comment>
        <translation>Ist kein Standardprogramm bekannt, bittet das System Sie, eines zu wählen.</translation>
    </message>
    <message>
        <source>Select a DOS executable file to run the game with:</source>
        <comment>SelectDosExeFileText</comment>
        <translation>Wählen Sie eine ausführbare DOS-Datei, mit der das Spiel starten soll:</translation>
    </message>
    <message>
        <source>If you delete a game from the games list, its folder in &apos;Configurations&apos; should also be deleted automatically, unless some extra files (captures) are stored in it. If the latter is the case, the folder will get an extension mark called &apos;#ProfileDeactivatedText&apos; instead of being deleted.</source>
        <comment>AppSprtDescrText2</comment>
        <translation>Wenn Sie ein Spiel aus der Spieleliste entfernen, sollte auch sein Ordner in „Configurations“ automatisch gelöscht werden, es sei denn, darin liegen weitere Dateien (Aufnahmen). In diesem Fall erhält der Ordner statt gelöscht zu werden die Markierung „#ProfileDeactivatedText“.</translation>
    </message>
    <message>
        <source>It is safe to delete the subfolders of the &apos;Configurations&apos; folder, because Morvalinth simply re-creates them if necessary.</source>
        <comment>AppSprtDescrText3</comment>
        <translation>Die Unterordner des Ordners „Configurations“ können Sie gefahrlos löschen, denn Morvalinth legt sie bei Bedarf einfach neu an.</translation>
    </message>
    <message>
        <source>&amp;Edit game parameters…</source>
        <comment>GameParameterSetText</comment>
        <translation>Spielparameter &amp;bearbeiten…</translation>
    </message>
    <message>
        <source>Select the game executable file (*.bat, *.com, *.exe):</source>
        <comment>RunGameSubtextStr</comment>
        <translation>Wählen Sie die ausführbare Datei des Spiels (*.bat, *.com, *.exe):</translation>
    </message>
    <message>
        <source>Add parameters to the game executable file:</source>
        <comment>RunGameParamsText</comment>
        <translation>Parameter zur ausführbaren Datei des Spiels hinzufügen:</translation>
    </message>
    <message>
        <source>The game&apos;s program #GameExeFile is missing from this folder.</source>
        <comment>GameExeFileMissingText</comment>
        <translation>Das Programm des Spiels, #GameExeFile, fehlt in diesem Ordner.</translation>
    </message>
    <message>
        <source>Only an empty folder can be deleted here: delete the files in it first.</source>
        <comment>AppSprtFolderNotEmptyText</comment>
        <translation>Hier kann nur ein leerer Ordner gelöscht werden: Löschen Sie zuerst die Dateien darin.</translation>
    </message>
    <message>
        <source>Configuration file of &apos;#GameTitle&apos;</source>
        <comment>ShowConfTitleText</comment>
        <translation>Konfigurationsdatei von „#GameTitle“</translation>
    </message>
    <message>
        <source>Game parameters</source>
        <comment>RunGameParamsWindowTitle</comment>
        <translation>Spielparameter</translation>
    </message>
    <message>
        <source>Readme file &apos;#PopupText</source>
        <comment>ShowReadmefileTitletext1</comment>
        <translation>Liesmich-Datei „#PopupText</translation>
    </message>
    <message>
        <source>&apos; of &apos;#GameTitle&apos;</source>
        <comment>ShowReadmefileTitletext2</comment>
        <translation>“ von „#GameTitle“</translation>
    </message>
    <message>
        <source>Language file </source>
        <comment>ShowLngfileTitleText</comment>
        <translation>Sprachdatei </translation>
    </message>
    <message>
        <source>Delete folder</source>
        <comment>AppSprtDeleteFolderWindowTitle</comment>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <comment>AppSprtDeleteFileWindowTitle</comment>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Open file</source>
        <comment>AppSprtOpenFileWindowTitle</comment>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>GameFolderFiles</name>
    <message>
        <source>Not listed, as their names are not written in the system&apos;s character encoding (UTF-8); rename them (a file manager can) to choose them: %1</source>
        <translation>Nicht aufgeführt, da ihre Namen nicht in der Zeichenkodierung des Systems (UTF-8) geschrieben sind; benennen Sie sie um (ein Dateimanager kann das), um sie wählen zu können: %1</translation>
    </message>
    <message>
        <source>Looked in the folder again at %1: the same programs and readme files.</source>
        <translation>Um %1 den Ordner erneut durchsucht: dieselben Programme und Liesmich-Dateien.</translation>
    </message>
    <message>
        <source>Looked in the folder again at %1: other programs or readme files found.</source>
        <translation>Um %1 den Ordner erneut durchsucht: andere Programme oder Liesmich-Dateien gefunden.</translation>
    </message>
</context>
<context>
    <name>GameInfoModul</name>
    <message>
        <source>Game title</source>
        <comment>GameTitleText</comment>
        <translation>Spieltitel</translation>
    </message>
    <message>
        <source>Select a game genre for this game entry:</source>
        <comment>GameInfoGenreText</comment>
        <translation>Wählen Sie ein Genre für diesen Spieleintrag:</translation>
    </message>
    <message>
        <source>Please enter a description:</source>
        <comment>GameInfoDescrText</comment>
        <translation>Bitte geben Sie eine Beschreibung ein:</translation>
    </message>
    <message>
        <source>Please enter a title for this game entry:</source>
        <comment>GameInfoEnterTitleText</comment>
        <translation>Bitte geben Sie einen Titel für diesen Spieleintrag ein:</translation>
    </message>
    <message>
        <source>Select an *.ICO file to be displayed:</source>
        <comment>IcoWndwTitleText</comment>
        <translation>Wählen Sie eine *.ICO-Datei zur Anzeige:</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>IcoWndwIconText</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IcoWndwFNameText</comment>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Application</source>
        <comment>GameGenre0Text</comment>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <comment>GameGenre1Text</comment>
        <translation>Arcade-Spiel</translation>
    </message>
    <message>
        <source>3D Action</source>
        <comment>GameGenre2Text</comment>
        <translation>3D-Action</translation>
    </message>
    <message>
        <source>Board Game</source>
        <comment>GameGenre3Text</comment>
        <translation>Brettspiel</translation>
    </message>
    <message>
        <source>Text Adventure</source>
        <comment>GameGenre4Text</comment>
        <translation>Textadventure</translation>
    </message>
    <message>
        <source>Graphic Adventure</source>
        <comment>GameGenre5Text</comment>
        <translation>Grafikadventure</translation>
    </message>
    <message>
        <source>Action/Adventure</source>
        <comment>GameGenre6Text</comment>
        <translation>Action-Adventure</translation>
    </message>
    <message>
        <source>First Person Shooter (FPS)</source>
        <comment>GameGenre7Text</comment>
        <translation>Ego-Shooter (FPS)</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <comment>GameGenre8Text</comment>
        <translation>Rennspiel</translation>
    </message>
    <message>
        <source>Simulation Game</source>
        <comment>GameGenre9Text</comment>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Emulation Application</source>
        <comment>GameGenre10Text</comment>
        <translation>Emulator-Anwendung</translation>
    </message>
    <message>
        <source>Strategy (turn-based) </source>
        <comment>GameGenre11Text</comment>
        <translation>Strategie (rundenbasiert) </translation>
    </message>
    <message>
        <source>Strategy (board)</source>
        <comment>GameGenre12Text</comment>
        <translation>Strategie (Brett)</translation>
    </message>
    <message>
        <source>Strategy (real-time)</source>
        <comment>GameGenre13Text</comment>
        <translation>Strategie (Echtzeit)</translation>
    </message>
    <message>
        <source>Tool Application</source>
        <comment>GameGenre14Text</comment>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>All genres</source>
        <comment>GameGenreAllText</comment>
        <translation>Alle Genres</translation>
    </message>
    <message>
        <source>Genre to be listed:</source>
        <comment>GameGenreToBeLstdText</comment>
        <translation>Aufzulistendes Genre:</translation>
    </message>
    <message>
        <source>Genre</source>
        <comment>GameGenreShortText</comment>
        <translation>Genre</translation>
    </message>
    <message>
        <source> </source>
        <comment>GameIconText</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Publisher</source>
        <comment>GamePublisherText</comment>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>Developer</source>
        <comment>GameDeveloperText</comment>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>GameYearText</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>This is a favorited game</source>
        <comment>GameFavText</comment>
        <translation>Dies ist ein Favorit</translation>
    </message>
    <message>
        <source>Edit description…</source>
        <comment>EditDescrText</comment>
        <translation>Beschreibung bearbeiten…</translation>
    </message>
    <message>
        <source>DOSGame1</source>
        <comment>GameTitleNullText</comment>
        <translation>DOSGame1</translation>
    </message>
    <message>
        <source>List favorited games only</source>
        <comment>ListMenuFavsOnlyText</comment>
        <translation>Nur Favoriten auflisten</translation>
    </message>
    <message>
        <source>List not only favorites</source>
        <comment>ListMenuNotFavsOnlyText</comment>
        <translation>Nicht nur Favoriten auflisten</translation>
    </message>
    <message>
        <source>Games supplied with *.Ico only</source>
        <comment>ListmenuIcosOnlyText</comment>
        <translation>Nur Spiele mit *.Ico</translation>
    </message>
    <message>
        <source>Not only games supplied with *.Ico</source>
        <comment>ListMenuNotIcosOnlyText</comment>
        <translation>Nicht nur Spiele mit *.Ico</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>ViewText</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>ViewTextShort</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Game icon</source>
        <comment>IcoWindowTitle</comment>
        <translation>Spielsymbol</translation>
    </message>
    <message>
        <source>Game info for &apos;#GameTitle&apos;</source>
        <comment>GameinfoTitleText</comment>
        <translation>Spielinfo für „#GameTitle“</translation>
    </message>
</context>
<context>
    <name>GameInfoPage</name>
    <message>
        <source>Edit…</source>
        <translation>Ändern…</translation>
    </message>
</context>
<context>
    <name>GamesListCopies</name>
    <message>
        <source>A copy of the games list exists already. Do you want to replace it?</source>
        <translation>Es gibt bereits eine Kopie der Spieleliste. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The restored games list does not know these profile folders. Do you want to keep them?</source>
        <translation>Die wiederhergestellte Spieleliste kennt diese Profilordner nicht. Möchten Sie sie behalten?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a copy of the games list; nothing was restored.</source>
        <translation>„%1“ ist keine Kopie der Spieleliste; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; could not be read whole; your games list is unchanged.</source>
        <translation>Die Kopie „%1“ konnte nicht vollständig gelesen werden; Ihre Spieleliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; holds no games; your games list is unchanged.</source>
        <translation>Die Kopie „%1“ enthält keine Spiele; Ihre Spieleliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>Your games list could not be kept aside before the restore, so it was not replaced.</source>
        <translation>Ihre Spieleliste konnte vor dem Wiederherstellen nicht beiseitegelegt werden, daher wurde sie nicht ersetzt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a copy file of the Games List; it was not deleted.</source>
        <translation>„%1“ ist keine Kopie der Spieleliste; sie wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; could not be deleted: %2</source>
        <translation>Die Kopie „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Every name to keep it under is taken: &quot;%1&quot;.</source>
        <translation>Jeder Name, unter dem sie aufbewahrt werden könnte, ist vergeben: „%1“.</translation>
    </message>
    <message>
        <source>The games list it replaced is kept as &quot;%1&quot;.</source>
        <translation>Die ersetzte Spieleliste liegt als „%1“ bereit.</translation>
    </message>
    <message>
        <source>Removing takes away the configuration files Morvalinth made in them and the key mapper settings saved there. A folder that holds anything else (captures, saved games) keeps it and is marked as deactivated.</source>
        <translation>Beim Entfernen werden die Konfigurationsdateien gelöscht, die Morvalinth darin angelegt hat, und die dort gespeicherten Key-Mapper-Einstellungen. Ein Ordner, der noch etwas anderes enthält (Aufnahmen, Spielstände), behält es und wird als deaktiviert markiert.</translation>
    </message>
</context>
<context>
    <name>GamesListReader</name>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Its first line does not hold the format revision.</source>
        <translation>Ihre erste Zeile enthält nicht die Formatversion.</translation>
    </message>
    <message>
        <source>It ends before the number of games.</source>
        <translation>Sie endet vor der Anzahl der Spiele.</translation>
    </message>
    <message>
        <source>Its second line does not hold a number of games.</source>
        <translation>Ihre zweite Zeile enthält keine Anzahl von Spielen.</translation>
    </message>
    <message>
        <source>It ends within the settings of a game (line %1).</source>
        <translation>Sie endet mitten in den Einstellungen eines Spiels (Zeile %1).</translation>
    </message>
    <message>
        <source>Line %1 should hold a number (%2).</source>
        <translation>Zeile %1 sollte eine Zahl enthalten (%2).</translation>
    </message>
    <message>
        <source>It holds fewer games than its second line says (%1).</source>
        <translation>Sie enthält weniger Spiele, als ihre zweite Zeile angibt (%1).</translation>
    </message>
    <message>
        <source>It goes on after the last game its second line allows (line %1).</source>
        <translation>Sie geht nach dem letzten Spiel weiter, das ihre zweite Zeile zulässt (Zeile %1).</translation>
    </message>
    <message>
        <source>It holds more games than the program can take (%1).</source>
        <translation>Sie enthält mehr Spiele, als das Programm aufnehmen kann (%1).</translation>
    </message>
    <message>
        <source>Line %1 is far too long.</source>
        <translation>Zeile %1 ist viel zu lang.</translation>
    </message>
    <message>
        <source>It could not be read to its end.</source>
        <translation>Sie konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The games list could not be read completely.</source>
        <translation>Die Spieleliste konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s) before that point have been read. The games list will not be saved while the program runs, so that the file stays as it is.</source>
        <translation>
            <numerusform>%Ln Spiel vor dieser Stelle wurde gelesen. Die Spieleliste wird nicht gespeichert, solange das Programm läuft, damit die Datei bleibt, wie sie ist.</numerusform>
            <numerusform>%Ln Spiele vor dieser Stelle wurden gelesen. Die Spieleliste wird nicht gespeichert, solange das Programm läuft, damit die Datei bleibt, wie sie ist.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GamesListWriter</name>
    <message>
        <source>A text of &quot;%1&quot; is too long for the games list: a line of the file may hold %2 bytes at most.</source>
        <translation>Ein Text von „%1“ ist zu lang für die Spieleliste: Eine Zeile der Datei darf höchstens %2 Bytes enthalten.</translation>
    </message>
    <message>
        <source>The list was not saved, so that the next start can read it; the file on the disk stays as it was. Shorten the text (a description line, say), and the list is saved again.</source>
        <translation>Die Liste wurde nicht gespeichert, damit der nächste Start sie lesen kann; die Datei auf dem Datenträger bleibt, wie sie war. Kürzen Sie den Text (etwa eine Zeile der Beschreibung), dann wird die Liste wieder gespeichert.</translation>
    </message>
    <message>
        <source>The games list on the disk has changed since Morvalinth read or saved it.</source>
        <translation>Die Spieleliste auf dem Datenträger hat sich geändert, seit Morvalinth sie gelesen oder gespeichert hat.</translation>
    </message>
    <message>
        <source>Another program has put a list there, a backup restored perhaps. Read that list, and the changes of this session since its last save are dropped; or keep this session&apos;s list, and the list on the disk is kept beside it as &quot;%1&quot;.</source>
        <translation>Ein anderes Programm hat dort eine Liste abgelegt, vielleicht eine wiederhergestellte Sicherung. Lesen Sie diese Liste, gehen die Änderungen dieser Sitzung seit dem letzten Speichern verloren; behalten Sie die Liste dieser Sitzung, wird die Liste auf dem Datenträger daneben als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Read the List on the Disk</source>
        <translation>Liste auf dem Datenträger lesen</translation>
    </message>
    <message>
        <source>Keep This Session&apos;s List</source>
        <translation>Liste dieser Sitzung behalten</translation>
    </message>
    <message>
        <source>The games list was not saved: the list another program put on the disk could not be kept beside it, and it is not written over.</source>
        <translation>Die Spieleliste wurde nicht gespeichert: Die Liste, die ein anderes Programm auf dem Datenträger abgelegt hat, konnte nicht daneben aufbewahrt werden, und sie wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>The list on the disk could not be kept aside.</source>
        <translation>Die Liste auf dem Datenträger konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The games list could not be saved.</source>
        <translation>Die Spieleliste konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>GlideModul</name>
    <message>
        <source>Set glide options…</source>
        <comment>SetGlideOptionsText</comment>
        <translation>Glide-Optionen festlegen…</translation>
    </message>
    <message>
        <source>These are the glide settings offered by the &apos;#AppName&apos; application.</source>
        <comment>GlideAppDescrText</comment>
        <translation>Dies sind die Glide-Einstellungen, die das Programm „#AppName“ bietet.</translation>
    </message>
    <message>
        <source>Activate Glide</source>
        <comment>GlideChbText</comment>
        <translation>Glide einschalten</translation>
    </message>
    <message>
        <source>LFB Access:</source>
        <comment>GlideLfbAccessText</comment>
        <translation>LFB-Zugriff:</translation>
    </message>
    <message>
        <source>GrPort:</source>
        <comment>GlideGrPortTitleText</comment>
        <translation>GrPort:</translation>
    </message>
    <message>
        <source>I/O port to use for host communication.</source>
        <comment>GlideGrPortDescrText</comment>
        <translation>E/A-Port für die Verbindung zum Hostsystem.</translation>
    </message>
    <message>
        <source>Show 3dfx splash screen</source>
        <comment>GlideShowSplashScrText</comment>
        <translation>3dfx-Startbild zeigen</translation>
    </message>
    <message>
        <source>Glide support is only available to the &apos;#UsersGames&apos; category list.</source>
        <comment>GlideUsrGmsOnlyText</comment>
        <translation>Glide-Unterstützung gibt es nur für die Liste „#UsersGames“.</translation>
    </message>
    <message>
        <source>Do you want to reset the glide settings?</source>
        <comment>GlideAbouttoResetText</comment>
        <translation>Möchten Sie die Glide-Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Glide support is available for &apos;DOSBox Glide Wrapper&apos;, &apos;DOSBox Love&apos; and &apos;DOSBox-X&apos;.</source>
        <comment>GlideNotYetText</comment>
        <translation>Glide-Unterstützung gibt es für „DOSBox Glide Wrapper“, „DOSBox Love“ und „DOSBox-X“.</translation>
    </message>
    <message>
        <source>Glide settings for &apos;#GameTitle&apos;</source>
        <comment>GlideTitleText</comment>
        <translation>Glide-Einstellungen für „#GameTitle“</translation>
    </message>
</context>
<context>
    <name>GraphicsModul</name>
    <message>
        <source>Amount of frames to skip…</source>
        <comment>Frameskip_TbText</comment>
        <translation>Bilder überspringen…</translation>
    </message>
    <message>
        <source>Video memory options</source>
        <comment>MachineVmemOptionsText</comment>
        <translation>Optionen des Videospeichers</translation>
    </message>
    <message>
        <source>Further VGA options…</source>
        <comment>MachineVgaDbxOptionsText</comment>
        <translation>Weitere VGA-Optionen…</translation>
    </message>
    <message>
        <source>Further CGA options…</source>
        <comment>MachineCgaDbxOptionsText</comment>
        <translation>Weitere CGA-Optionen…</translation>
    </message>
    <message>
        <source>&apos;#Machine&apos; does not offer further settings.</source>
        <comment>GraphicsModeSubtext</comment>
        <translation>„#Machine“ bietet keine weiteren Einstellungen.</translation>
    </message>
    <message>
        <source>&apos;#Machine&apos; is not supported on this DOSBox version.</source>
        <comment>GraphicsModeNotSupportedText</comment>
        <translation>„#Machine“ wird von dieser DOSBox-Version nicht unterstützt.</translation>
    </message>
    <message>
        <source>#Mach machine mode:</source>
        <comment>GraphicsMachineText</comment>
        <translation>Grafikmodus #Mach:</translation>
    </message>
    <message>
        <source>While DOSBox is running, use Alt-(#OptionKey)-F11 to cycle through white,#Chr(13)#amber, and green monochrome color.</source>
        <comment>HerculesSubtext</comment>
        <translation>Während DOSBox läuft, wechseln Sie mit Alt-(#OptionKey)-F11 zwischen weißer,#Chr(13)#bernsteinfarbener und grüner Monochromfarbe.</translation>
    </message>
    <message>
        <source>Please select a PC-98 type:</source>
        <comment>PC98Subtext</comment>
        <translation>Bitte wählen Sie einen PC-98-Typ:</translation>
    </message>
    <message>
        <source>Select the amount of frames to skip:</source>
        <comment>FrameskipTitleText</comment>
        <translation>Wählen Sie die Anzahl der zu überspringenden Bilder:</translation>
    </message>
    <message>
        <source>Frames to skip:</source>
        <comment>FrameskipText</comment>
        <translation>Zu überspringende Bilder:</translation>
    </message>
    <message>
        <source>Set the number of frames to skip (the higher the frameskip rate, the more comic strip-styled the gameplay is, but on the other hand the gaming speed will be increased then).</source>
        <comment>FrameskipSubtext</comment>
        <translation>Legen Sie fest, wie viele Bilder übersprungen werden (je höher der Wert, desto ruckartiger läuft das Spiel, fast wie ein Daumenkino, dafür aber schneller).</translation>
    </message>
    <message>
        <source>Set frameskip to default</source>
        <comment>FrameskipToDefaultText</comment>
        <translation>Übersprungene Bilder auf Standard setzen</translation>
    </message>
    <message>
        <source>#Machine options</source>
        <comment>MachineOptionsText</comment>
        <translation>Optionen für #Machine</translation>
    </message>
    <message>
        <source>Determines whether or not to emulate CGA snow in 80x25 text mode.</source>
        <comment>CGASnowDescrText</comment>
        <translation>Legt fest, ob im Textmodus 80x25 CGA-Schnee emuliert wird.</translation>
    </message>
    <message>
        <source>Video memory amount:</source>
        <comment>MachineVmemText</comment>
        <translation>Größe des Videospeichers:</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <comment>MachVMemSubMinus1Text</comment>
        <translation>Automatischer Wert</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>MachVMemAutoValueText</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>512k (800x600 at 256 colors)</source>
        <comment>MachVMemSub0Text</comment>
        <translation>512k (800x600 mit 256 Farben)</translation>
    </message>
    <message>
        <source>1024x768 at 256 colors, 800x600 at 64k colors</source>
        <comment>MachVMemSub1Text</comment>
        <translation>1024x768 mit 256 Farben, 800x600 mit 64k Farben</translation>
    </message>
    <message>
        <source>1600x1200 at 64k colors, 1024x768 at 16M colors</source>
        <comment>MachVMemSub3Text</comment>
        <translation>1600x1200 mit 64k Farben, 1024x768 mit 16M Farben</translation>
    </message>
    <message>
        <source>Up to 1600x1200 at 16M colors</source>
        <comment>MachVMemSub4Text</comment>
        <translation>Bis zu 1600x1200 mit 16M Farben</translation>
    </message>
    <message>
        <source>I/O delay:</source>
        <comment>MachVmemDelayText</comment>
        <translation>E/A-Verzögerung:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>MachVMemDefaultText</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>MachVMemDisabledText</comment>
        <translation>Abgeschaltet</translation>
    </message>
    <message>
        <source>Override the size of the VGA BIOS (normally 32KB in compatible or 12KB in non-compatible).</source>
        <comment>VgaDbxBiosOvrrDescrText</comment>
        <translation>Die Größe des VGA-BIOS vorgeben (normalerweise 32&#xa0;KB im kompatiblen oder 12&#xa0;KB im nicht kompatiblen Modus).</translation>
    </message>
    <message>
        <source>Enable VGA resize delay</source>
        <comment>VgaDbxEnableVgaResizeDelayText</comment>
        <translation>Verzögerung bei VGA-Größenänderung einschalten</translation>
    </message>
    <message>
        <source>If the DOS game you are running relies on certain VGA raster tricks that affect active display area, enable this option.
This adds a delay between VGA mode changes and window updates. It also means that if you are capturing video that your capture will also show a few garbled frames at any point mode changes occur, which is why this option is disabled by default.</source>
        <comment>VgaDbxEnableVgaDescrText</comment>
        <translation>Beruht das DOS-Spiel, das Sie starten, auf bestimmten VGA-Rastertricks, die den sichtbaren Anzeigebereich betreffen, schalten Sie diese Option ein.
Sie fügt eine Verzögerung zwischen VGA-Moduswechseln und Fensteraktualisierungen ein. Das bedeutet auch, dass eine Videoaufnahme bei jedem Moduswechsel einige verzerrte Bilder zeigt; deshalb ist diese Option standardmäßig abgeschaltet.</translation>
    </message>
    <message>
        <source>Resize only on VGA active display width increase</source>
        <comment>VgaDbxResizeOnlyText</comment>
        <translation>Größe nur ändern, wenn die sichtbare VGA-Breite wächst</translation>
    </message>
    <message>
        <source>Changes to the Display End register of the CRTC do not cause to resize its window IF the value written is less than the current value. If the DOSBox window rapidly changes size, try setting this option.</source>
        <comment>VgaDbxResizeOnlyDescrText</comment>
        <translation>Änderungen am Register „Display End“ des CRTC ändern die Fenstergröße nicht, wenn der geschriebene Wert kleiner als der aktuelle ist. Ändert das DOSBox-Fenster rasch seine Größe, versuchen Sie diese Option.</translation>
    </message>
    <message>
        <source>VGA palette update on full load only</source>
        <comment>VgaDbxFullLoadText</comment>
        <translation>VGA-Palette nur bei vollständigem Laden aktualisieren</translation>
    </message>
    <message>
        <source>If set, all three bytes of the palette entry must be loaded before taking the color, which is fairly typical SVGA behavior. If not set, partial changes are allowed.</source>
        <comment>VgaDbxFullLoadDescrText</comment>
        <translation>Wenn gesetzt, müssen alle drei Bytes eines Paletteneintrags geladen sein, bevor die Farbe übernommen wird, was für SVGA recht typisch ist. Wenn nicht gesetzt, sind teilweise Änderungen erlaubt.</translation>
    </message>
    <message>
        <source>These options are available in DOSBox-X only.</source>
        <comment>VgaDbxNotAvailableText</comment>
        <translation>Diese Optionen gibt es nur in DOSBox-X.</translation>
    </message>
    <message>
        <source>Graphics mode (&apos;machine&apos;)</source>
        <comment>GraphicsModeMachineText</comment>
        <translation>Grafikmodus („machine“)</translation>
    </message>
    <message>
        <source>Do you want to reset the frameskip rate of game entry &apos;#GameTitle&apos;?</source>
        <comment>FrameskipResetTitleText</comment>
        <translation>Möchten Sie die Rate übersprungener Bilder des Spieleintrags „#GameTitle“ zurücksetzen?</translation>
    </message>
    <message>
        <source>This will set the frameskip rate to a value of 10.</source>
        <comment>FrameskipResetText</comment>
        <translation>Damit wird die Rate übersprungener Bilder auf den Wert 10 gesetzt.</translation>
    </message>
    <message>
        <source>Graphics settings</source>
        <comment>GraphicSettingsMenuText</comment>
        <translation>Grafikeinstellungen</translation>
    </message>
    <message>
        <source>Choose a graphics mode to be used for &apos;#GameTitle&apos;.</source>
        <comment>GraphicsModeWndwSubtitle</comment>
        <translation>Wählen Sie einen Grafikmodus für „#GameTitle“.</translation>
    </message>
    <message>
        <source>1600x1200 at 256 colors, 1024x768 at 64k colors, 640x480 at 16M colors</source>
        <comment>MachVMemSub2Text</comment>
        <translation>1600x1200 mit 256 Farben, 1024x768 mit 64k Farben, 640x480 mit 16M Farben</translation>
    </message>
    <message>
        <source>VGA memory I/O delay in nanoseconds. Set a delay if a game needs slower VGA memory to work properly; a game that is not sensitive to the speed of VGA memory runs the same with any delay.</source>
        <comment>MachVMemDelayHelpText</comment>
        <translation>E/A-Verzögerung des VGA-Speichers in Nanosekunden. Setzen Sie eine Verzögerung, wenn ein Spiel langsameren VGA-Speicher braucht, um richtig zu laufen; ein Spiel, das nicht empfindlich auf die Geschwindigkeit des VGA-Speichers reagiert, läuft mit jeder Verzögerung gleich.</translation>
    </message>
    <message>
        <source>VGA BIOS size override:</source>
        <comment>VgaDbxBiosSizeOvrText</comment>
        <translation>VGA-BIOS-Größe vorgeben:</translation>
    </message>
    <message>
        <source>CGA Snow</source>
        <comment>CgaSnowCheckboxText</comment>
        <translation>CGA-Schnee</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <comment>FrameskipWindowTitle</comment>
        <translation>Übersprungene Bilder</translation>
    </message>
    <message>
        <source>DOSBox-X VGA options</source>
        <comment>VgaDbxTitleText</comment>
        <translation>VGA-Optionen von DOSBox-X</translation>
    </message>
    <message>
        <source>While DOSBox is running, use #HercKey to cycle through white,#Chr(13)#amber, and green monochrome color.</source>
        <comment>HerculesSubtext</comment>
        <translation>Während DOSBox läuft, wechseln Sie mit #HercKey zwischen weißer,#Chr(13)#bernsteinfarbener und grüner Monochromfarbe.</translation>
    </message>
    <message>
        <source>Ctrl-F7</source>
        <comment>HerculesKeyDosboxXText</comment>
        <translation>Strg-F7</translation>
    </message>
</context>
<context>
    <name>HardDiskDrivePage</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Look in the folder again</source>
        <translation>Ordner erneut durchsuchen</translation>
    </message>
    <message>
        <source>Looked at the game folder again at %1: the same folder levels.</source>
        <translation>Um %1 den Spielordner erneut gelesen: dieselben Ordnerebenen.</translation>
    </message>
    <message>
        <source>Looked at the game folder again at %1: the folder levels have changed.</source>
        <translation>Um %1 den Spielordner erneut gelesen: Die Ordnerebenen haben sich geändert.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Morvalinth Help</source>
        <translation>Morvalinth-Hilfe</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of the help page</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Morvalinth keeps a library of DOS games and starts each of them in DOSBox with the settings you chose for it.</source>
        <translation>Morvalinth verwaltet eine Sammlung von DOS-Spielen und startet jedes davon in DOSBox mit den Einstellungen, die Sie dafür gewählt haben.</translation>
    </message>
    <message>
        <source>The games lists</source>
        <translation>Die Spielelisten</translation>
    </message>
    <message>
        <source>The left side shows the games included with the program, your own games, the Toolbox programs, the files of the program&apos;s data folder and the area where you drop programs, folders and disk images. The %1 menu switches between them; the Genre menu shows the games of one genre.</source>
        <translation>Links sehen Sie die im Programm enthaltenen Spiele, Ihre eigenen Spiele, die Programme des Werkzeugkastens, die Dateien im Datenordner des Programms und die Ablage, auf die Sie Programme, Ordner und Abbilder ziehen. Über das Menü %1 wechseln Sie zwischen ihnen; das Menü „Genre“ zeigt die Spiele eines Genres.</translation>
    </message>
    <message>
        <source>Running a game</source>
        <translation>Ein Spiel starten</translation>
    </message>
    <message>
        <source>Double-click a game, or choose %1 (the item reads %2 while no game is selected). The list of recently run games in the %3 menu starts the games you ran last. %4 starts the emulator without a game.</source>
        <translation>Doppelklicken Sie auf ein Spiel oder wählen Sie %1 (solange kein Spiel ausgewählt ist, heißt der Eintrag %2). Mit der Liste der zuletzt gestarteten Spiele im Menü %3 starten Sie Ihre letzten Spiele erneut. %4 startet den Emulator ohne Spiel.</translation>
    </message>
    <message>
        <source>name of the game</source>
        <translation>Name des Spiels</translation>
    </message>
    <message>
        <source>Settings of a game</source>
        <translation>Die Einstellungen eines Spiels</translation>
    </message>
    <message>
        <source>The toolbar above the right side shows the settings of the selected game: drives, display, CPU, keyboard, input devices, sound, mixer, MIDI, memory and network. Each change is kept for that game. %1 puts the settings of the page shown back to their defaults.</source>
        <translation>Die Symbolleiste über der rechten Seite zeigt die Einstellungen des gewählten Spiels: Laufwerke, Anzeige, CPU, Tastatur, Eingabegeräte, Sound, Mischpult, MIDI, Speicher und Netzwerk. Jede Änderung wird für dieses Spiel gespeichert. %1 setzt die Einstellungen der angezeigten Seite auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>A game&apos;s folder is mounted as drive C:. Floppy and CD-ROM drives take folders or disk images. %1 starts DOSBox with the game&apos;s drives only, so you can check them.</source>
        <translation>Der Ordner eines Spiels wird als Laufwerk C: eingebunden. Disketten- und CD-ROM-Laufwerke nehmen Ordner oder Abbilder auf. %1 startet DOSBox nur mit den Laufwerken des Spiels, damit Sie sie prüfen können.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1 chooses the emulator and the program&apos;s own settings.</source>
        <translation>Unter %1 wählen Sie den Emulator und die Einstellungen des Programms selbst.</translation>
    </message>
</context>
<context>
    <name>Helptexts</name>
    <message>
        <source>The license of the Sound Blaster drivers for DOS and Windows&#xa0;3.x, as found in your Morvalinth Toolbox folder:</source>
        <comment>HelpSbLcSubtext</comment>
        <translation>Die Lizenz der Sound-Blaster-Treiber für DOS und Windows&#xa0;3.x, wie sie in Ihrem Werkzeugkasten-Ordner von Morvalinth liegt:</translation>
    </message>
    <message>
        <source>The readme of the Sound Blaster drivers, as found in your Morvalinth Toolbox folder:</source>
        <comment>HelpSbRmSubtext</comment>
        <translation>Die Liesmich-Datei der Sound-Blaster-Treiber, wie sie in Ihrem Werkzeugkasten-Ordner von Morvalinth liegt:</translation>
    </message>
    <message>
        <source>This is the Readme you can find in the directory &apos;SVGAPTCH&apos; inside the Morvalinth toolbox:</source>
        <comment>HelpSVGASubtext</comment>
        <translation>Dies ist die Liesmich-Datei, die Sie im Ordner „SVGAPTCH“ im Werkzeugkasten von Morvalinth finden:</translation>
    </message>
</context>
<context>
    <name>InputDevTexts</name>
    <message>
        <source>Reset path to key mapper file</source>
        <comment>RemoveKeymapperText</comment>
        <translation>Pfad zur Key-Mapper-Datei zurücksetzen</translation>
    </message>
    <message>
        <source>Load key mapper on start-up</source>
        <comment>LoadkeymapperText</comment>
        <translation>Key-Mapper beim Start laden</translation>
    </message>
    <message>
        <source>Continuous fire while button keeps pressed</source>
        <comment>JoystickContText</comment>
        <translation>Dauerfeuer, solange die Taste gedrückt bleibt</translation>
    </message>
    <message>
        <source>Button wrapping at the number of emulated buttons</source>
        <comment>JoyButtonwrapText</comment>
        <translation>Tasten ab der Anzahl emulierter Tasten umbrechen</translation>
    </message>
    <message>
        <source>Swap third with fourth axis</source>
        <comment>JoystickSwap34Text</comment>
        <translation>Dritte und vierte Achse tauschen</translation>
    </message>
    <message>
        <source>Timed intervals for axis</source>
        <comment>Joytimedtext</comment>
        <translation>Zeitgesteuerte Intervalle für die Achsen</translation>
    </message>
    <message>
        <source>Translate circular input to square output</source>
        <comment>JoystickCircularText</comment>
        <translation>Kreisförmige Eingabe in quadratische Ausgabe umsetzen</translation>
    </message>
    <message>
        <source>Lock mouse when clicked in DOSBox window</source>
        <comment>Lockmousetext</comment>
        <translation>Maus sperren, wenn ins DOSBox-Fenster geklickt wird</translation>
    </message>
    <message>
        <source>Vertical mouse sensitivity:</source>
        <comment>MouseSensVText</comment>
        <translation>Vertikale Mausempfindlichkeit:</translation>
    </message>
    <message>
        <source>Horizontal mouse sensitivity:</source>
        <comment>MouseSensHText</comment>
        <translation>Horizontale Mausempfindlichkeit:</translation>
    </message>
    <message>
        <source>Choose Mouse Sensitivity:</source>
        <comment>MouseSensitivityText</comment>
        <translation>Mausempfindlichkeit wählen:</translation>
    </message>
    <message>
        <source>Choose the sensitivity of the mouse</source>
        <comment>MouseSensTitleText</comment>
        <translation>Die Empfindlichkeit der Maus wählen</translation>
    </message>
    <message>
        <source>Mouse</source>
        <comment>MouseDeviceText</comment>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Other keyboard options…</source>
        <comment>KeybOtherMenuText</comment>
        <translation>Weitere Tastaturoptionen…</translation>
    </message>
    <message>
        <source>No layout</source>
        <comment>NoKbdlayoutShortText</comment>
        <translation>Keine Belegung</translation>
    </message>
    <message>
        <source>DOSBox internal</source>
        <comment>KbdDbInternalShortText</comment>
        <translation>DOSBox-intern</translation>
    </message>
    <message>
        <source>Use code page:</source>
        <comment>UseCodepText</comment>
        <translation>Codepage verwenden:</translation>
    </message>
    <message>
        <source>Enable symbol keys (&quot;Use Scancodes&quot;)</source>
        <comment>UseScanCodesText</comment>
        <translation>Symboltasten einschalten (über Scancodes)</translation>
    </message>
    <message>
        <source>All games has been set to &apos;#KbdLayout&apos;.</source>
        <comment>SetKbdToDefaultOKText</comment>
        <translation>Alle Spiele wurden auf „#KbdLayout“ gesetzt.</translation>
    </message>
    <message>
        <source>Use this to bind keyboard pressings to different keys at the start of DOSBox.</source>
        <comment>LoadKeymapperSubtext</comment>
        <translation>Hiermit legen Sie beim Start von DOSBox Tastendrücke auf andere Tasten.</translation>
    </message>
    <message>
        <source>Key mapper file path</source>
        <comment>MapperfileTitleText</comment>
        <translation>Pfad der Key-Mapper-Datei</translation>
    </message>
    <message>
        <source>Path to folder containing the key mapper file:</source>
        <comment>MapperfileText</comment>
        <translation>Pfad zum Ordner mit der Key-Mapper-Datei:</translation>
    </message>
    <message>
        <source>Name of key mapper file:</source>
        <comment>NameofKeymapperText</comment>
        <translation>Name der Key-Mapper-Datei:</translation>
    </message>
    <message>
        <source>Choose a folder where you want the key mapper file to be stored. This key mapper file will be created if necessary.</source>
        <comment>DlgMapperSubtext</comment>
        <translation>Wählen Sie einen Ordner, in dem die Key-Mapper-Datei gespeichert werden soll. Diese Key-Mapper-Datei wird bei Bedarf angelegt.</translation>
    </message>
    <message>
        <source>This will remove the custom key mapper file path and will save the file within the Application Support folder.</source>
        <comment>RemoveKeymapperSubtext</comment>
        <translation>Damit wird der eigene Pfad zur Key-Mapper-Datei entfernt und die Datei im Ordner „Application Support“ gespeichert.</translation>
    </message>
    <message>
        <source>This will remove the custom key mapper file path and will save the file within the data folder, #DataFolder.</source>
        <comment>RemoveKeymapperSubtext</comment>
        <translation>Damit wird der eigene Pfad zur Key-Mapper-Datei entfernt und die Datei im Datenordner, #DataFolder, gespeichert.</translation>
    </message>
    <message>
        <source>Switch off the &apos;Load key mapper on start-up&apos; setting.</source>
        <comment>ResetKeymapperSubtext</comment>
        <translation>Die Einstellung „Key-Mapper beim Start laden“ abschalten.</translation>
    </message>
    <message>
        <source>Reset path to key mapper file as well</source>
        <comment>RemoveKeymapperTextaswell</comment>
        <translation>Auch den Pfad zur Key-Mapper-Datei zurücksetzen</translation>
    </message>
    <message>
        <source>Please enter a plain file name, without &apos;/&apos;, &apos;\&apos;, &apos;..&apos; or control characters.</source>
        <comment>MapperNameRefusedText</comment>
        <translation>Bitte geben Sie einen einfachen Dateinamen ein, ohne „/“, „\“, „..“ oder Steuerzeichen.</translation>
    </message>
    <message>
        <source>If selected, the localized keyboard layout is used.</source>
        <comment>UseScanCodesSubtext</comment>
        <translation>Wenn gewählt, wird die landesspezifische Tastaturbelegung verwendet.</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>CodePageWindowTitle</comment>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Symbol keys</source>
        <comment>ScanCodesWindowTitle</comment>
        <translation>Symboltasten</translation>
    </message>
    <message>
        <source>Key mapper folder of &apos;#GameTitle&apos;</source>
        <comment>DlgMapperTitleText</comment>
        <translation>Key-Mapper-Ordner von „#GameTitle“</translation>
    </message>
</context>
<context>
    <name>InputDevicesPage</name>
    <message>
        <source>Maps circularly restricted analogue input to squares. Try enabling this if your left analog stick can only move in a circle.</source>
        <translation>Setzt kreisförmig begrenzte analoge Eingaben in Quadrate um. Schalten Sie dies ein, wenn sich Ihr linker Analogstick nur im Kreis bewegen lässt.</translation>
    </message>
</context>
<context>
    <name>Joysticktypen</name>
    <message>
        <source>None</source>
        <comment>JoystickLine0</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>JoystickLine1</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>2 axes</source>
        <comment>JoystickLine2</comment>
        <translation>2 Achsen</translation>
    </message>
    <message>
        <source>4 axes</source>
        <comment>Joystickline3</comment>
        <translation>4 Achsen</translation>
    </message>
    <message>
        <source>Thrustmaster</source>
        <comment>Joystickline4</comment>
        <translation>Thrustmaster</translation>
    </message>
    <message>
        <source>CH Flightstick</source>
        <comment>Joystickline5</comment>
        <translation>CH Flightstick</translation>
    </message>
    <message>
        <source>Buttons</source>
        <comment>JstTabPnlBtnText</comment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Lever</source>
        <comment>JstTabPnlLeverText</comment>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <comment>JstTabPnlDeadzoneText</comment>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>Select a Joystick type to use for #GameTitle:</source>
        <comment>JoystickTitleText</comment>
        <translation>Wählen Sie einen Joystick-Typ für #GameTitle:</translation>
    </message>
    <message>
        <source>First joystick</source>
        <comment>Joystick4AxeSubtext1</comment>
        <translation>Erster Joystick</translation>
    </message>
    <message>
        <source>Second joystick</source>
        <comment>Joystick4AxeSubtext2</comment>
        <translation>Zweiter Joystick</translation>
    </message>
    <message>
        <source>Supports one joystick, first joystick used</source>
        <comment>Joystick4AxeDescr1Text</comment>
        <translation>Unterstützt einen Joystick, der erste Joystick wird verwendet</translation>
    </message>
    <message>
        <source>Supports one joystick, second joystick used</source>
        <comment>Joystick4AxeDescr2Text</comment>
        <translation>Unterstützt einen Joystick, der zweite Joystick wird verwendet</translation>
    </message>
    <message>
        <source>Continuously fires as long as you keep the button pressed.</source>
        <comment>JoystickAutofireSubtext</comment>
        <translation>Feuert dauernd, solange Sie die Taste gedrückt halten.</translation>
    </message>
    <message>
        <source>If this function is activated, on a joystick with more than 4 button the higher physical buttons are mapped to lower logical numbers. For example, physical button 5 is mapped to logical button 1, physical button to logical button 2 etc…</source>
        <comment>JoystickButtonwrapSubtext</comment>
        <translation>Ist diese Funktion eingeschaltet, werden bei einem Joystick mit mehr als 4 Tasten die höheren physischen Tasten auf niedrigere logische Nummern gelegt. Zum Beispiel wird die physische Taste 5 auf die logische Taste 1 gelegt, die physische Taste 6 auf die logische Taste 2 usw.</translation>
    </message>
    <message>
        <source>Swap the 3rd and the 4th axis. Can be useful for certain joysticks.</source>
        <comment>JoystickSwap34Subtext</comment>
        <translation>Die 3. und die 4. Achse tauschen. Kann bei manchen Joysticks nützlich sein.</translation>
    </message>
    <message>
        <source>Enable timed intervals for axis. Experiment with this option, if your joystick drifts (away).</source>
        <comment>JoystickTimedSubtext</comment>
        <translation>Zeitgesteuerte Intervalle für die Achsen einschalten. Probieren Sie diese Option aus, wenn Ihr Joystick (weg)driftet.</translation>
    </message>
    <message>
        <source>Set the Deadzone value:</source>
        <comment>JoystickDeadzoneTitleText</comment>
        <translation>Wert der Totzone festlegen:</translation>
    </message>
    <message>
        <source>Set the percentage of motion to ignore. A value of 100 turns the stick into a digital one.</source>
        <comment>JoystickDeadzoneDescrText</comment>
        <translation>Legen Sie fest, wie viel Prozent der Bewegung ignoriert werden. Bei einem Wert von 100 wird der Stick zu einem digitalen.</translation>
    </message>
    <message>
        <source>Deadzone value:</source>
        <comment>JoystickDeadzoneSliderText</comment>
        <translation>Wert der Totzone:</translation>
    </message>
    <message>
        <source>For the 4-axis type, select the joystick to use:</source>
        <comment>Joystick4AxeLabeltext</comment>
        <translation>Wählen Sie für den Typ mit 4 Achsen den zu verwendenden Joystick:</translation>
    </message>
    <message>
        <source>This DOSBox version does not read the Deadzone value. It is kept for the versions that do.</source>
        <comment>JoystickDeadzoneNotReadText</comment>
        <translation>Diese DOSBox-Version liest den Wert der Totzone nicht. Er bleibt für die Versionen erhalten, die ihn lesen.</translation>
    </message>
    <message>
        <source>This DOSBox version does not translate circular input. The setting is kept for the versions that do.</source>
        <comment>JoystickCircularNotReadText</comment>
        <translation>Diese DOSBox-Version setzt kreisförmige Eingaben nicht um. Die Einstellung bleibt für die Versionen erhalten, die das tun.</translation>
    </message>
</context>
<context>
    <name>KbdModul</name>
    <message>
        <source>The emulator has no keyb command on a PC-98 machine; code page %1 is not loaded.</source>
        <translation>Der Emulator hat auf einem PC-98-Rechner keinen Befehl keyb; Codepage %1 wird nicht geladen.</translation>
    </message>
    <message>
        <source>Albania (No deadkeys)</source>
        <comment>KeybAlbaniaNDName</comment>
        <translation>Albanien (ohne Tottasten)</translation>
    </message>
    <message>
        <source>Albania (Deadkeys)</source>
        <comment>KeybAlbaniaName</comment>
        <translation>Albanien (mit Tottasten)</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>KeybBeName</comment>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Brazil (ABNT layout)</source>
        <comment>KeybBrAbntName</comment>
        <translation>Brasilien (ABNT-Belegung)</translation>
    </message>
    <message>
        <source>Brazil (US layout)</source>
        <comment>KeybBRUSName</comment>
        <translation>Brasilien (US-Belegung)</translation>
    </message>
    <message>
        <source>Bulgaria (101-key)</source>
        <comment>KeybBGName</comment>
        <translation>Bulgarien (101 Tasten)</translation>
    </message>
    <message>
        <source>Bulgaria (102-key)</source>
        <comment>KeybBG102Name</comment>
        <translation>Bulgarien (102 Tasten)</translation>
    </message>
    <message>
        <source>Canada (Standard)</source>
        <comment>KeybCANstdName</comment>
        <translation>Kanada (Standard)</translation>
    </message>
    <message>
        <source>Canada (Dual-layer)</source>
        <comment>KeybCANDLName</comment>
        <translation>Kanada (zweischichtig)</translation>
    </message>
    <message>
        <source>Canada (Legacy)</source>
        <comment>KeybCANLegacyName</comment>
        <translation>Kanada (alt)</translation>
    </message>
    <message>
        <source>Czech Republic (101-key)</source>
        <comment>KeybCZName</comment>
        <translation>Tschechien (101 Tasten)</translation>
    </message>
    <message>
        <source>Czech Republic (Standard)</source>
        <comment>KeybCZStdName</comment>
        <translation>Tschechien (Standard)</translation>
    </message>
    <message>
        <source>Denmark</source>
        <comment>KeybDKname</comment>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Faeroe Islands</source>
        <comment>KeybFOName</comment>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>KeybSUName</comment>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <comment>KeybFRName</comment>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>France (Comma on Numeric Pad)</source>
        <comment>KeybFRCommaName</comment>
        <translation>Frankreich (Ziffernblock-Komma)</translation>
    </message>
    <message>
        <source>Greece (319)</source>
        <comment>KeybGKName</comment>
        <translation>Griechenland (319)</translation>
    </message>
    <message>
        <source>Greece (220)</source>
        <comment>KeybGK220Name</comment>
        <translation>Griechenland (220)</translation>
    </message>
    <message>
        <source>Greece (101-key)</source>
        <comment>KeybGK101Name</comment>
        <translation>Griechenland (101 Tasten)</translation>
    </message>
    <message>
        <source>Germany (Standard)</source>
        <comment>KeybGRName</comment>
        <translation>Deutschland (Standard)</translation>
    </message>
    <message>
        <source>Austria (Standard)</source>
        <comment>KeybAustriaName</comment>
        <translation>Österreich (Standard)</translation>
    </message>
    <message>
        <source>Germany (Dual-layer)</source>
        <comment>KeybGRDLName</comment>
        <translation>Deutschland (zweischichtig)</translation>
    </message>
    <message>
        <source>Austria (Dual-layer)</source>
        <comment>KeybAustriaDLName</comment>
        <translation>Österreich (zweischichtig)</translation>
    </message>
    <message>
        <source>Croatia</source>
        <comment>KeybHRName</comment>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Hungary (101-key)</source>
        <comment>KeybHUName</comment>
        <translation>Ungarn (101 Tasten)</translation>
    </message>
    <message>
        <source>Hungary (102-key)</source>
        <comment>KeybHU102Name</comment>
        <translation>Ungarn (102 Tasten)</translation>
    </message>
    <message>
        <source>Iceland (101-key)</source>
        <comment>KeybISName</comment>
        <translation>Island (101 Tasten)</translation>
    </message>
    <message>
        <source>Iceland (102-key)</source>
        <comment>KeybIS102Name</comment>
        <translation>Island (102 Tasten)</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>KeybITName</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Italy (Comma on Numeric Pad)</source>
        <comment>KeybITCommaName</comment>
        <translation>Italien (Ziffernblock-Komma)</translation>
    </message>
    <message>
        <source>Latin America</source>
        <comment>KeybLatAmName</comment>
        <translation>Lateinamerika</translation>
    </message>
    <message>
        <source>Macedonia (FYROM)</source>
        <comment>KeybMKName</comment>
        <translation>Mazedonien (FYROM)</translation>
    </message>
    <message>
        <source>Malta (48-key)</source>
        <comment>KeybMLName</comment>
        <translation>Malta (48 Tasten)</translation>
    </message>
    <message>
        <source>Malta (47-key)</source>
        <comment>KeybML47Name</comment>
        <translation>Malta (47 Tasten)</translation>
    </message>
    <message>
        <source>Netherlands (102-key)</source>
        <comment>KeybNLName</comment>
        <translation>Niederlande (102 Tasten)</translation>
    </message>
    <message>
        <source>Norway</source>
        <comment>KeybNOName</comment>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Philippines</source>
        <comment>KeybPHName</comment>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>KeybPOName</comment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Poland (101-key, prog.)</source>
        <comment>KeybPLName</comment>
        <translation>Polen (101 Tasten, Programmierer)</translation>
    </message>
    <message>
        <source>Poland (102-key)</source>
        <comment>KeybPL102Name</comment>
        <translation>Polen (102 Tasten)</translation>
    </message>
    <message>
        <source>Romania (Standard)</source>
        <comment>KeybROName</comment>
        <translation>Rumänien (Standard)</translation>
    </message>
    <message>
        <source>Romania (Qwerty)</source>
        <comment>KeybROQuertyName</comment>
        <translation>Rumänien (Qwerty)</translation>
    </message>
    <message>
        <source>Russian Federation (Standard layout)</source>
        <comment>KeybRUName</comment>
        <translation>Russland (Standard)</translation>
    </message>
    <message>
        <source>Russian Federation (Typewriter)</source>
        <comment>KeybRUTWName</comment>
        <translation>Russland (Schreibmaschine)</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <comment>KeybSKName</comment>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>KeybSPName</comment>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sweden</source>
        <comment>KeybSVName</comment>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Switzerland (French)</source>
        <comment>KeybSFName</comment>
        <translation>Schweiz (Französisch)</translation>
    </message>
    <message>
        <source>Switzerland (German)</source>
        <comment>KeybSGName</comment>
        <translation>Schweiz (Deutsch)</translation>
    </message>
    <message>
        <source>Turkey (Qwerty)</source>
        <comment>KeybTRQuertyName</comment>
        <translation>Türkei (Qwerty)</translation>
    </message>
    <message>
        <source>Turkey (Non-Standard)</source>
        <comment>KeybTRNonStdName</comment>
        <translation>Türkei (nicht Standard)</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <comment>KeybTMName</comment>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>United Kingdom (Standard)</source>
        <comment>KeybUKName</comment>
        <translation>Vereinigtes Königreich (Standard)</translation>
    </message>
    <message>
        <source>Ireland (Standard)</source>
        <comment>KeybirlandName</comment>
        <translation>Irland (Standard)</translation>
    </message>
    <message>
        <source>United Kingdom (Alternate)</source>
        <comment>KeybUKaltName</comment>
        <translation>Vereinigtes Königreich (alternativ)</translation>
    </message>
    <message>
        <source>Ireland (Alternate)</source>
        <comment>KeybIRAltName</comment>
        <translation>Irland (alternativ)</translation>
    </message>
    <message>
        <source>USA (Standard)</source>
        <comment>KeybUSstdName</comment>
        <translation>USA (Standard)</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>KeybNZName</comment>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>KeybAustralName</comment>
        <translation>Australien</translation>
    </message>
    <message>
        <source>South Africa</source>
        <comment>KeybSouthAfrName</comment>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>USA (International)</source>
        <comment>KeybUSintlName</comment>
        <translation>USA (international)</translation>
    </message>
    <message>
        <source>USA (Dvorak)</source>
        <comment>KeybUSdvName</comment>
        <translation>USA (Dvorak)</translation>
    </message>
    <message>
        <source>USA (Left-Hand Dvorak)</source>
        <comment>KeybUSdvlhName</comment>
        <translation>USA (Dvorak für Linkshänder)</translation>
    </message>
    <message>
        <source>USA (Right-Hand Dvorak)</source>
        <comment>KeybUSdvrhName</comment>
        <translation>USA (Dvorak für Rechtshänder)</translation>
    </message>
    <message>
        <source>Bosnia and Herzegowina</source>
        <comment>KeybBOSName</comment>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Croatia</source>
        <comment>KeybCroaName</comment>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <comment>KeybSloName</comment>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Serbia and Montenegro</source>
        <comment>KeybSerbName</comment>
        <translation>Serbien und Montenegro</translation>
    </message>
    <message>
        <source>Serbia &amp; Montenegro (No deadkey)</source>
        <comment>KeybSerbNDName</comment>
        <translation>Serbien &amp; Montenegro (o. Tottasten)</translation>
    </message>
    <message>
        <source>Set optional code page value…</source>
        <comment>KeybSetCdPgText</comment>
        <translation>Optionale Codepage festlegen…</translation>
    </message>
    <message>
        <source>The game&apos;s layout &apos;#Layout&apos; is not offered by this DOSBox version. It is kept until you choose another.</source>
        <comment>KbdLayoutNotListedText</comment>
        <translation>Die Tastaturbelegung „#Layout“ des Spiels wird von dieser DOSBox-Version nicht angeboten. Sie bleibt erhalten, bis Sie eine andere wählen.</translation>
    </message>
    <message>
        <source>The stored code page #CodePage cannot be loaded by this DOSBox version with this layout. It is kept until you choose another.</source>
        <comment>KbdCodePageUnavailableText</comment>
        <translation>Die gespeicherte Codepage #CodePage kann von dieser DOSBox-Version mit dieser Belegung nicht geladen werden. Sie bleibt erhalten, bis Sie eine andere wählen.</translation>
    </message>
    <message>
        <source>This DOSBox version has no automatic layout: a game set to Auto starts with no layout.</source>
        <comment>KbdAutoNotOfferedText</comment>
        <translation>Diese DOSBox-Version hat keine automatische Belegung: Ein Spiel mit „Auto“ startet ohne Belegung.</translation>
    </message>
    <message>
        <source>A layout of the list and its code page are used with &quot;#Internal&quot; only.</source>
        <comment>KbdListNeedsInternalText</comment>
        <translation>Liste und Codepage gelten nur mit „#Internal“.</translation>
    </message>
</context>
<context>
    <name>KbdShortcutTexts</name>
    <message>
        <source>DOSBox Keyboard Shortcuts</source>
        <comment>ShortCutWndwTitle</comment>
        <translation>Tastenkürzel von DOSBox</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>ShortCutWLeftText</comment>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>What it does</source>
        <comment>ShortCutWRightText</comment>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>If &apos;Fn&apos; key is present on your keyboard, try to press simultaneously.</source>
        <comment>ShortCutRememberFnKeyText</comment>
        <translation>Hat Ihre Tastatur eine Taste „Fn“, versuchen Sie, sie gleichzeitig zu drücken.</translation>
    </message>
    <message>
        <source>Alt-Enter</source>
        <comment>ShortCutLine1Text</comment>
        <translation>Alt-Eingabetaste</translation>
    </message>
    <message>
        <source>Switch to full screen and back.</source>
        <comment>ShortcutLine1Descr</comment>
        <translation>Zum Vollbild und zurück wechseln.</translation>
    </message>
    <message>
        <source>Alt-Pause</source>
        <comment>ShortcutLine2Text</comment>
        <translation>Alt-Pause</translation>
    </message>
    <message>
        <source>Pause emulation.</source>
        <comment>ShortcutLine2Descr</comment>
        <translation>Emulation anhalten.</translation>
    </message>
    <message>
        <source>Ctrl-F1</source>
        <comment>ShortcutLine3Text</comment>
        <translation>Strg-F1</translation>
    </message>
    <message>
        <source>Start the key mapper.</source>
        <comment>ShortcutLine3Descr</comment>
        <translation>Den Key-Mapper starten.</translation>
    </message>
    <message>
        <source>Ctrl-F4</source>
        <comment>ShortcutLine4Text</comment>
        <translation>Strg-F4</translation>
    </message>
    <message>
        <source>Change between mounted disk-images. Updates directory cache for all drives!</source>
        <comment>ShortcutLine4Descr</comment>
        <translation>Zwischen eingebundenen Abbildern wechseln. Aktualisiert den Ordner-Zwischenspeicher aller Laufwerke!</translation>
    </message>
    <message>
        <source>Ctrl-Alt-F5</source>
        <comment>ShortcutLine5Text</comment>
        <translation>Strg-Alt-F5</translation>
    </message>
    <message>
        <source>Start/Stop creating a movie of the screen. (avi video capturing)</source>
        <comment>ShortcutLine5Descr</comment>
        <translation>Ein Video des Bildschirms aufnehmen bzw. beenden. (AVI-Videoaufnahme)</translation>
    </message>
    <message>
        <source>Ctrl-F5</source>
        <comment>ShortcutLine6Text</comment>
        <translation>Strg-F5</translation>
    </message>
    <message>
        <source>Save a screenshot. (png)</source>
        <comment>ShortcutLine6Descr</comment>
        <translation>Ein Bildschirmfoto speichern. (PNG)</translation>
    </message>
    <message>
        <source>Ctrl-F6</source>
        <comment>ShortcutLine7Text</comment>
        <translation>Strg-F6</translation>
    </message>
    <message>
        <source>Start/Stop recording sound output to a wave file.</source>
        <comment>ShortcutLine7Descr</comment>
        <translation>Die Aufnahme der Tonausgabe in eine WAVE-Datei starten bzw. beenden.</translation>
    </message>
    <message>
        <source>Ctrl-Alt-F7</source>
        <comment>ShortcutLine8Text</comment>
        <translation>Strg-Alt-F7</translation>
    </message>
    <message>
        <source>Start/Stop recording of OPL commands.</source>
        <comment>ShortcutLine8Descr</comment>
        <translation>Die Aufnahme von OPL-Befehlen starten bzw. beenden.</translation>
    </message>
    <message>
        <source>Ctrl-Alt-F8</source>
        <comment>ShortcutLine9Text</comment>
        <translation>Strg-Alt-F8</translation>
    </message>
    <message>
        <source>Start/Stop the recording of raw MIDI commands.</source>
        <comment>ShortcutLine9Descr</comment>
        <translation>Die Aufnahme roher MIDI-Befehle starten bzw. beenden.</translation>
    </message>
    <message>
        <source>Ctrl-F7</source>
        <comment>ShortcutLine10Text</comment>
        <translation>Strg-F7</translation>
    </message>
    <message>
        <source>Decrease number of frames to skip.</source>
        <comment>ShortcutLine10Descr</comment>
        <translation>Weniger Bilder überspringen.</translation>
    </message>
    <message>
        <source>Ctrl-F8</source>
        <comment>ShortcutLine11Text</comment>
        <translation>Strg-F8</translation>
    </message>
    <message>
        <source>Increase number of frames to skip.</source>
        <comment>ShortcutLine11Descr</comment>
        <translation>Mehr Bilder überspringen.</translation>
    </message>
    <message>
        <source>Ctrl-F9</source>
        <comment>ShortcutLine12Text</comment>
        <translation>Strg-F9</translation>
    </message>
    <message>
        <source>Kill DOSBox.</source>
        <comment>ShortcutLine12Descr</comment>
        <translation>DOSBox abbrechen.</translation>
    </message>
    <message>
        <source>Ctrl-F10</source>
        <comment>ShortcutLine13Text</comment>
        <translation>Strg-F10</translation>
    </message>
    <message>
        <source>Capture/Release the mouse.</source>
        <comment>ShortcutLine13Descr</comment>
        <translation>Die Maus fangen bzw. freigeben.</translation>
    </message>
    <message>
        <source>Ctrl-F11</source>
        <comment>ShortcutLine14Text</comment>
        <translation>Strg-F11</translation>
    </message>
    <message>
        <source>Slow down emulation (Decrease DOSBox Cycles).</source>
        <comment>ShortcutLine14Descr</comment>
        <translation>Emulation verlangsamen (weniger DOSBox-Zyklen).</translation>
    </message>
    <message>
        <source>Ctrl-F12</source>
        <comment>ShortcutLine15Text</comment>
        <translation>Strg-F12</translation>
    </message>
    <message>
        <source>Speed up emulation (Increase DOSBox Cycles).</source>
        <comment>ShortcutLine15Descr</comment>
        <translation>Emulation beschleunigen (mehr DOSBox-Zyklen).</translation>
    </message>
    <message>
        <source>Alt-F12</source>
        <comment>ShortcutLine16Text</comment>
        <translation>Alt-F12</translation>
    </message>
    <message>
        <source>Unlock speed (turbo button).</source>
        <comment>ShortcutLine16Descr</comment>
        <translation>Geschwindigkeit freigeben (Turbotaste).</translation>
    </message>
    <message>
        <source>Show DOSBox keyboard shortcuts</source>
        <comment>ShortCutWndwShowText</comment>
        <translation>Tastenkürzel von DOSBox zeigen</translation>
    </message>
    <message>
        <source>Hide DOSBox keyboard shortcuts</source>
        <comment>ShortCutWndwHideText</comment>
        <translation>Tastenkürzel von DOSBox ausblenden</translation>
    </message>
    <message>
        <source>Alt-Enter</source>
        <comment>StagingKeys1</comment>
        <translation>Alt-Eingabetaste</translation>
    </message>
    <message>
        <source>Switch between full screen and window.</source>
        <comment>StagingKeys1Descr</comment>
        <translation>Zwischen Vollbild und Fenster wechseln.</translation>
    </message>
    <message>
        <source>Alt-Pause</source>
        <comment>StagingKeys2</comment>
        <translation>Alt-Pause</translation>
    </message>
    <message>
        <source>Pause emulation, and go on again.</source>
        <comment>StagingKeys2Descr</comment>
        <translation>Die Emulation anhalten und fortsetzen.</translation>
    </message>
    <message>
        <source>Ctrl-F1</source>
        <comment>StagingKeys3</comment>
        <translation>Strg-F1</translation>
    </message>
    <message>
        <source>Start the key mapper.</source>
        <comment>StagingKeys3Descr</comment>
        <translation>Den Key-Mapper starten.</translation>
    </message>
    <message>
        <source>Ctrl-F4</source>
        <comment>StagingKeys4</comment>
        <translation>Strg-F4</translation>
    </message>
    <message>
        <source>Swap the mounted disk image; look for changes on all drives.</source>
        <comment>StagingKeys4Descr</comment>
        <translation>Das eingebundene Abbild wechseln; alle Laufwerke auf Änderungen prüfen.</translation>
    </message>
    <message>
        <source>Alt-F5</source>
        <comment>StagingKeys5</comment>
        <translation>Alt-F5</translation>
    </message>
    <message>
        <source>Save a screenshot of the picture as shown.</source>
        <comment>StagingKeys5Descr</comment>
        <translation>Ein Bildschirmfoto des Bildes speichern, wie es angezeigt wird.</translation>
    </message>
    <message>
        <source>Ctrl-F5</source>
        <comment>StagingKeys6</comment>
        <translation>Strg-F5</translation>
    </message>
    <message>
        <source>Save a screenshot of the picture as DOS made it.</source>
        <comment>StagingKeys6Descr</comment>
        <translation>Ein Bildschirmfoto des Bildes speichern, wie DOS es erzeugt hat.</translation>
    </message>
    <message>
        <source>Ctrl-F6</source>
        <comment>StagingKeys7</comment>
        <translation>Strg-F6</translation>
    </message>
    <message>
        <source>Start/Stop recording sound output to a wave file.</source>
        <comment>StagingKeys7Descr</comment>
        <translation>Die Aufnahme der Tonausgabe in eine WAVE-Datei starten bzw. beenden.</translation>
    </message>
    <message>
        <source>Ctrl-F7</source>
        <comment>StagingKeys8</comment>
        <translation>Strg-F7</translation>
    </message>
    <message>
        <source>Start/Stop recording video output to a ZMBV file.</source>
        <comment>StagingKeys8Descr</comment>
        <translation>Die Aufnahme der Videoausgabe in eine ZMBV-Datei starten bzw. beenden.</translation>
    </message>
    <message>
        <source>Ctrl-F8</source>
        <comment>StagingKeys9</comment>
        <translation>Strg-F8</translation>
    </message>
    <message>
        <source>Mute the sound, and turn it on again.</source>
        <comment>StagingKeys9Descr</comment>
        <translation>Den Ton stumm schalten und wieder einschalten.</translation>
    </message>
    <message>
        <source>Ctrl-F9</source>
        <comment>StagingKeys10</comment>
        <translation>Strg-F9</translation>
    </message>
    <message>
        <source>Shut DOSBox Staging down.</source>
        <comment>StagingKeys10Descr</comment>
        <translation>DOSBox Staging beenden.</translation>
    </message>
    <message>
        <source>Ctrl-F10</source>
        <comment>StagingKeys11</comment>
        <translation>Strg-F10</translation>
    </message>
    <message>
        <source>Capture/Release the mouse.</source>
        <comment>StagingKeys11Descr</comment>
        <translation>Die Maus fangen bzw. freigeben.</translation>
    </message>
    <message>
        <source>Ctrl-F11</source>
        <comment>StagingKeys12</comment>
        <translation>Strg-F11</translation>
    </message>
    <message>
        <source>Slow down emulation.</source>
        <comment>StagingKeys12Descr</comment>
        <translation>Die Emulation verlangsamen.</translation>
    </message>
    <message>
        <source>Ctrl-F12</source>
        <comment>StagingKeys13</comment>
        <translation>Strg-F12</translation>
    </message>
    <message>
        <source>Speed up emulation.</source>
        <comment>StagingKeys13Descr</comment>
        <translation>Die Emulation beschleunigen.</translation>
    </message>
    <message>
        <source>Alt-F12</source>
        <comment>StagingKeys14</comment>
        <translation>Alt-F12</translation>
    </message>
    <message>
        <source>Unlock speed (turbo button, fast forward).</source>
        <comment>StagingKeys14Descr</comment>
        <translation>Die Geschwindigkeit freigeben (Turbotaste, schneller Vorlauf).</translation>
    </message>
    <message>
        <source>F12-F</source>
        <comment>DosboxXKeys1</comment>
        <translation>F12-F</translation>
    </message>
    <message>
        <source>Switch to full screen and back.</source>
        <comment>DosboxXKeys1Descr</comment>
        <translation>Zum Vollbild und zurück wechseln.</translation>
    </message>
    <message>
        <source>F12-Pause</source>
        <comment>DosboxXKeys2</comment>
        <translation>F12-Pause</translation>
    </message>
    <message>
        <source>Pause emulation.</source>
        <comment>DosboxXKeys2Descr</comment>
        <translation>Die Emulation anhalten.</translation>
    </message>
    <message>
        <source>F12-M</source>
        <comment>DosboxXKeys3</comment>
        <translation>F12-M</translation>
    </message>
    <message>
        <source>Start the mapper editor, where keys are bound.</source>
        <comment>DosboxXKeys3Descr</comment>
        <translation>Den Mapper-Editor starten, der die Tasten belegt.</translation>
    </message>
    <message>
        <source>F12-C</source>
        <comment>DosboxXKeys4</comment>
        <translation>F12-C</translation>
    </message>
    <message>
        <source>Open the configuration tool.</source>
        <comment>DosboxXKeys4Descr</comment>
        <translation>Das Konfigurationswerkzeug öffnen.</translation>
    </message>
    <message>
        <source>F12-P</source>
        <comment>DosboxXKeys5</comment>
        <translation>F12-P</translation>
    </message>
    <message>
        <source>Save a screenshot.</source>
        <comment>DosboxXKeys5Descr</comment>
        <translation>Ein Bildschirmfoto speichern.</translation>
    </message>
    <message>
        <source>F12-I</source>
        <comment>DosboxXKeys6</comment>
        <translation>F12-I</translation>
    </message>
    <message>
        <source>Start/Stop recording video to an AVI file.</source>
        <comment>DosboxXKeys6Descr</comment>
        <translation>Die Videoaufnahme in eine AVI-Datei starten bzw. beenden.</translation>
    </message>
    <message>
        <source>F12-W</source>
        <comment>DosboxXKeys7</comment>
        <translation>F12-W</translation>
    </message>
    <message>
        <source>Start/Stop recording sound to a WAV file.</source>
        <comment>DosboxXKeys7Descr</comment>
        <translation>Die Tonaufnahme in eine WAV-Datei starten bzw. beenden.</translation>
    </message>
    <message>
        <source>F12-S</source>
        <comment>DosboxXKeys8</comment>
        <translation>F12-S</translation>
    </message>
    <message>
        <source>Save the state of the emulated machine.</source>
        <comment>DosboxXKeys8Descr</comment>
        <translation>Den Zustand des emulierten Rechners speichern.</translation>
    </message>
    <message>
        <source>F12-L</source>
        <comment>DosboxXKeys9</comment>
        <translation>F12-L</translation>
    </message>
    <message>
        <source>Load the saved state.</source>
        <comment>DosboxXKeys9Descr</comment>
        <translation>Den gespeicherten Zustand laden.</translation>
    </message>
    <message>
        <source>F12-Plus</source>
        <comment>DosboxXKeys10</comment>
        <translation>F12-Plus</translation>
    </message>
    <message>
        <source>Speed up emulation (more cycles).</source>
        <comment>DosboxXKeys10Descr</comment>
        <translation>Die Emulation beschleunigen (mehr Zyklen).</translation>
    </message>
    <message>
        <source>F12-Minus</source>
        <comment>DosboxXKeys11</comment>
        <translation>F12-Minus</translation>
    </message>
    <message>
        <source>Slow down emulation (fewer cycles).</source>
        <comment>DosboxXKeys11Descr</comment>
        <translation>Die Emulation verlangsamen (weniger Zyklen).</translation>
    </message>
    <message>
        <source>F12-Escape</source>
        <comment>DosboxXKeys12</comment>
        <translation>F12-Esc</translation>
    </message>
    <message>
        <source>Hide or show the menu bar.</source>
        <comment>DosboxXKeys12Descr</comment>
        <translation>Die Menüleiste aus- oder einblenden.</translation>
    </message>
    <message>
        <source>Ctrl-F10</source>
        <comment>DosboxXKeys13</comment>
        <translation>Strg-F10</translation>
    </message>
    <message>
        <source>Capture/Release the mouse.</source>
        <comment>DosboxXKeys13Descr</comment>
        <translation>Die Maus fangen bzw. freigeben.</translation>
    </message>
    <message>
        <source>Ctrl-F9</source>
        <comment>DosboxXKeys14</comment>
        <translation>Strg-F9</translation>
    </message>
    <message>
        <source>Quit DOSBox-X.</source>
        <comment>DosboxXKeys14Descr</comment>
        <translation>DOSBox-X beenden.</translation>
    </message>
    <message>
        <source>The keys of DOSBox-X as it starts. F12 is its host key; its Main menu chooses another (Select host key).</source>
        <comment>ShortcutsOwnerDosboxX</comment>
        <translation>Die Tasten von DOSBox-X beim Start. F12 ist ihre Host-Taste; ihr Menü „Main“ wählt eine andere („Select host key“).</translation>
    </message>
    <message>
        <source>The keys of DOSBox Staging as it starts; its key mapper changes them.</source>
        <comment>ShortcutsOwnerStaging</comment>
        <translation>Die Tasten von DOSBox Staging beim Start; ihr Key-Mapper ändert sie.</translation>
    </message>
    <message>
        <source>The keys of DOSBox&#xa0;0.74 as it starts; its key mapper changes them.</source>
        <comment>ShortcutsOwnerDosbox</comment>
        <translation>Die Tasten von DOSBox&#xa0;0.74 beim Start; ihr Key-Mapper ändert sie.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>One step up</source>
        <comment>StepUpText</comment>
        <translation>Einen Schritt höher</translation>
    </message>
    <message>
        <source>One step down</source>
        <comment>StepDownText</comment>
        <translation>Einen Schritt tiefer</translation>
    </message>
    <message>
        <source>Game lists</source>
        <comment>GameListsText</comment>
        <translation>Spielelisten</translation>
    </message>
    <message>
        <source>Genres</source>
        <comment>GenresText</comment>
        <translation>Genres</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>GamesText</comment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <comment>SmallerTextText</comment>
        <translation>Kleinerer Text</translation>
    </message>
    <message>
        <source>Larger text</source>
        <comment>LargerTextText</comment>
        <translation>Größerer Text</translation>
    </message>
    <message>
        <source>Keyboard layouts</source>
        <comment>KeyboardLayoutsText</comment>
        <translation>Tastaturbelegungen</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>CodePageText</comment>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <comment>SerialPortsText</comment>
        <translation>Serielle Schnittstellen</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>DescriptionText</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Look again</source>
        <comment>LookAgainText</comment>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Disk images</source>
        <comment>DiskImagesText</comment>
        <translation>Abbilder</translation>
    </message>
    <message>
        <source>Lines of AUTOEXEC.BAT</source>
        <comment>AutoexecLinesText</comment>
        <translation>Zeilen von AUTOEXEC.BAT</translation>
    </message>
    <message>
        <source>Profile folders</source>
        <comment>ProfileFoldersText</comment>
        <translation>Profilordner</translation>
    </message>
    <message>
        <source>Files of the profile</source>
        <comment>ProfileFilesText</comment>
        <translation>Dateien des Profils</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>DayText</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>MonthText</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>YearText</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>OutputText</comment>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Renderer</source>
        <comment>RendererText</comment>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Shader</source>
        <comment>ShaderText</comment>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Installed emulators</source>
        <comment>InstalledEmulatorsText</comment>
        <translation>Installierte Emulatoren</translation>
    </message>
    <message>
        <source>Screen sizes</source>
        <comment>ScreenSizesText</comment>
        <translation>Bildschirmgrößen</translation>
    </message>
    <message>
        <source>Use parameter %1</source>
        <comment>ParameterText</comment>
        <translation>Parameter %1 verwenden</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>FolderText</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Eject</source>
        <comment>EjectText</comment>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>More pages</source>
        <comment>MoreToolbarItemsText</comment>
        <translation>Weitere Seiten</translation>
    </message>
    <message>
        <source>Remove game entry…</source>
        <comment>RemoveGameEntryText</comment>
        <translation>Spieleintrag entfernen…</translation>
    </message>
    <message>
        <source>Subtract 1,000 from maximum value…</source>
        <comment>SubtractFromMaximumText</comment>
        <translation>1.000 vom Höchstwert abziehen…</translation>
    </message>
    <message>
        <source>Extension</source>
        <comment>ExtensionText</comment>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <comment>DigitText</comment>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <comment>TextSizePointsText</comment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Folder path</source>
        <comment>FolderPathText</comment>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>Image path</source>
        <comment>ImagePathText</comment>
        <translation>Abbildpfad</translation>
    </message>
    <message>
        <source>Program path</source>
        <comment>ProgramPathText</comment>
        <translation>Programmpfad</translation>
    </message>
    <message>
        <source>Voodoo cards</source>
        <comment>VoodooCardsText</comment>
        <translation>Voodoo-Karten</translation>
    </message>
    <message>
        <source>Drive letter</source>
        <comment>DriveLetterText</comment>
        <translation>Laufwerksbuchstabe</translation>
    </message>
    <message>
        <source>Number of the CD-ROM drive</source>
        <comment>CdDriveNumberText</comment>
        <translation>Nummer des CD-ROM-Laufwerks</translation>
    </message>
    <message>
        <source>Joystick type</source>
        <comment>JoystickTypeText</comment>
        <translation>Joystick-Typ</translation>
    </message>
    <message>
        <source>Loadfix amount in KB</source>
        <comment>LoadfixAmountText</comment>
        <translation>Loadfix-Größe in KB</translation>
    </message>
    <message>
        <source>Name or address of the server</source>
        <comment>ServerAddressText</comment>
        <translation>Name oder Adresse des Servers</translation>
    </message>
    <message>
        <source>I/O delay value</source>
        <comment>IoDelayValueText</comment>
        <translation>Wert der E/A-Verzögerung</translation>
    </message>
    <message>
        <source>Kind of drive the RAM disk is mounted as</source>
        <comment>RamDiskDriveKindText</comment>
        <translation>Laufwerksart, als die die RAM-Disk eingebunden wird</translation>
    </message>
    <message>
        <source>Number of cylinders</source>
        <comment>CylinderCountText</comment>
        <translation>Anzahl der Zylinder</translation>
    </message>
    <message>
        <source>Number of heads</source>
        <comment>HeadCountText</comment>
        <translation>Anzahl der Köpfe</translation>
    </message>
    <message>
        <source>Sectors per track</source>
        <comment>SectorsPerTrackText</comment>
        <translation>Sektoren pro Spur</translation>
    </message>
    <message>
        <source>Port number</source>
        <comment>PortNumberText</comment>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Use the real-mode setting</source>
        <comment>UseRealModeValueText</comment>
        <translation>Real-Mode-Einstellung verwenden</translation>
    </message>
    <message>
        <source>Use the protected-mode setting</source>
        <comment>UseProtectedModeValueText</comment>
        <translation>Protected-Mode-Einstellung verwenden</translation>
    </message>
    <message>
        <source>Cycles limit</source>
        <comment>CyclesLimitText</comment>
        <translation>Zyklen-Obergrenze</translation>
    </message>
    <message>
        <source>Cycle count</source>
        <comment>CycleCountText</comment>
        <translation>Zyklenzahl</translation>
    </message>
    <message>
        <source>Line %1</source>
        <comment>EditedLineText</comment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Or: another folder as drive C:</source>
        <comment>OtherFolderAsDriveCText</comment>
        <translation>Oder: ein anderer Ordner als Laufwerk C:</translation>
    </message>
    <message>
        <source>Folder level</source>
        <comment>FolderLevelText</comment>
        <translation>Ordnerebene</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <comment>VerticalSensitivityText</comment>
        <translation>Vertikale Empfindlichkeit</translation>
    </message>
    <message>
        <source>Folders added to PATH</source>
        <comment>PathAdditionsText</comment>
        <translation>Zum PATH hinzugefügte Ordner</translation>
    </message>
    <message>
        <source>Other drive letter</source>
        <comment>OtherDriveLetterText</comment>
        <translation>Anderer Laufwerksbuchstabe</translation>
    </message>
    <message>
        <source>Language file path</source>
        <comment>LanguageFilePathText</comment>
        <translation>Pfad der Sprachdatei</translation>
    </message>
    <message>
        <source>RX delay time</source>
        <comment>RxDelayTimeText</comment>
        <translation>RX-Verzögerungszeit</translation>
    </message>
    <message>
        <source>TX delay time</source>
        <comment>TxDelayTimeText</comment>
        <translation>TX-Verzögerungszeit</translation>
    </message>
    <message>
        <source>MPU-401 type</source>
        <comment>MpuTypeText</comment>
        <translation>MPU-401-Typ</translation>
    </message>
    <message>
        <source>MIDI output device</source>
        <comment>MidiOutputDeviceText</comment>
        <translation>MIDI-Ausgabegerät</translation>
    </message>
    <message>
        <source>Tracks of the ticked cue sheets</source>
        <comment>CueSheetTracksText</comment>
        <translation>Spuren der angekreuzten Cue-Dateien</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the chosen line.</source>
        <comment>AutoexecLinesMoveText</comment>
        <translation>Alt-Pfeiltaste nach oben und Alt-Pfeiltaste nach unten verschieben die gewählte Zeile.</translation>
    </message>
    <message>
        <source>Width of the lists</source>
        <comment>ListsWidthText</comment>
        <translation>Breite der Listen</translation>
    </message>
    <message>
        <source>Program to run</source>
        <comment>ProgramToRunText</comment>
        <translation>Auszuführendes Programm</translation>
    </message>
    <message>
        <source>Folder content</source>
        <comment>FolderContentText</comment>
        <translation>Ordnerinhalt</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Cancel</source>
        <comment>CancelText</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>FileMenuText</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>FileCloseText</comment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>FileQuitText</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>FileSaveText</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>EditUndoText</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>EditCopyText</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>EditPasteText</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>EditDeleteText</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>About Morvalinth</source>
        <comment>AppleAboutText</comment>
        <translation>Über Morvalinth</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenuText</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Browse…</source>
        <comment>BrowseText</comment>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <comment>EditPreferencesText</comment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>HelpMenuText</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About DOSBox</source>
        <comment>AboutDosbText</comment>
        <translation>Über DOSBox</translation>
    </message>
    <message>
        <source>Maximize Morvalinth</source>
        <comment>FileActivateMainWndwText</comment>
        <translation>Morvalinth maximieren</translation>
    </message>
    <message>
        <source>Minimize Morvalinth</source>
        <comment>FileMinimizeMainWndwText</comment>
        <translation>Morvalinth minimieren</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>EmptyText</comment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>WndwMenuText</comment>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenuShortText</comment>
        <translation>Bea&amp;rb.</translation>
    </message>
    <message>
        <source>No DOSB. window</source>
        <comment>NoDOSbMenuText</comment>
        <translation>Kein DOSBox-Fenster</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>FileRestoreShortText</comment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Reset window size…</source>
        <comment>FileResetWndwSizeText</comment>
        <translation>Fenstergröße zurücksetzen…</translation>
    </message>
    <message>
        <source>Do you want to reset the main window size?</source>
        <comment>ResetWndwSizeTitleText</comment>
        <translation>Möchten Sie die Größe des Hauptfensters zurücksetzen?</translation>
    </message>
    <message>
        <source>Icon file to be displayed…</source>
        <comment>GamesSetIcoFileText</comment>
        <translation>Anzuzeigende Symboldatei…</translation>
    </message>
    <message>
        <source>End DOSBox</source>
        <translation>DOSBox beenden</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <comment>EditChooseAllText</comment>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Sound card driver license</source>
        <comment>HelpSbLicenseText</comment>
        <translation>Lizenz der Soundkartentreiber</translation>
    </message>
    <message>
        <source>Sound card driver readme</source>
        <comment>HelpSbReadmeText</comment>
        <translation>Liesmich-Datei der Soundkartentreiber</translation>
    </message>
    <message>
        <source>SVGA patch readme</source>
        <comment>HelpSVGAPatchText</comment>
        <translation>Liesmich-Datei des SVGA-Patches</translation>
    </message>
    <message>
        <source>Count serial ports…</source>
        <comment>HelpCountMenu</comment>
        <translation>Serielle Schnittstellen zählen…</translation>
    </message>
    <message>
        <source>Run non-listed game…</source>
        <comment>RunGameText</comment>
        <translation>Nicht aufgeführtes Spiel starten…</translation>
    </message>
    <message>
        <source>Run recently used game</source>
        <comment>FileRecentUsedGameText</comment>
        <translation>Zuletzt gespieltes Spiel starten</translation>
    </message>
    <message>
        <source>Save games list copy…</source>
        <comment>FileGmsListCopySaveText</comment>
        <translation>Kopie der Spieleliste speichern…</translation>
    </message>
    <message>
        <source>Restore games list…</source>
        <comment>FileGmsListCopyRestoreText</comment>
        <translation>Spieleliste wiederherstellen…</translation>
    </message>
    <message>
        <source>The window size will be reset to 860 x 480 pixels, which is the initial window size of the application.</source>
        <comment>ResetWndwSizeDescrText</comment>
        <translation>Die Fenstergröße wird auf 860 x 480 Pixel zurückgesetzt, die ursprüngliche Fenstergröße des Programms.</translation>
    </message>
    <message>
        <source>The window size will be reset to #Width x #Height pixels, the smallest size that shows the lists at their text size.</source>
        <comment>ResetWndwSizeLargerText</comment>
        <translation>Die Fenstergröße wird auf #Width x #Height Pixel zurückgesetzt, die kleinste Größe, die die Listen in ihrer Textgröße zeigt.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>WndwResetText</comment>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>EditCutText</comment>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <comment>GameMenuTitle</comment>
        <translation>&amp;Spiele</translation>
    </message>
    <message>
        <source>&amp;Wndw</source>
        <comment>WndwMenuShortText</comment>
        <translation>&amp;Fenst.</translation>
    </message>
    <message>
        <source>D&amp;OSBox</source>
        <comment>DOSbMenuitemText</comment>
        <translation>D&amp;OSBox</translation>
    </message>
    <message>
        <source>D&amp;OSB.</source>
        <comment>DOSbMenuitemShortText</comment>
        <translation>D&amp;OSB.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>DOSBox was not started: its commands could not be written to a configuration file.</source>
        <translation>DOSBox wurde nicht gestartet: Ihre Befehle konnten nicht in eine Konfigurationsdatei geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>MachineChoices</name>
    <message>
        <source>VGA only</source>
        <translation>Nur VGA</translation>
    </message>
</context>
<context>
    <name>MemTexts</name>
    <message>
        <source>Memory size in MB:</source>
        <comment>MemAllocatedText</comment>
        <translation>Speichergröße in MB:</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>MegabyteText</comment>
        <translation>MB</translation>
    </message>
    <message>
        <source>Enable XMS</source>
        <comment>EnableXMSText</comment>
        <translation>XMS einschalten</translation>
    </message>
    <message>
        <source>Enable EMS</source>
        <comment>EnableEMSText</comment>
        <translation>EMS einschalten</translation>
    </message>
    <message>
        <source>True</source>
        <comment>MemEmsTrueText</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <comment>MemEmsFalseText</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Set Loadfix, if the game expects a fixed amount of memory.</source>
        <comment>LoadfixSubText</comment>
        <translation>Setzen Sie Loadfix, wenn das Spiel eine feste Speichermenge erwartet.</translation>
    </message>
    <message>
        <source>Loadfix:</source>
        <comment>LoadfixText</comment>
        <translation>Loadfix:</translation>
    </message>
    <message>
        <source>Kilobyte (kB)</source>
        <comment>KilobyteTextLong</comment>
        <translation>Kilobyte (kB)</translation>
    </message>
    <message>
        <source>kB</source>
        <comment>KilobyteTextShort</comment>
        <translation>kB</translation>
    </message>
    <message>
        <source>Memory amount allocated to &apos;#GameTitle&apos;:</source>
        <comment>MemAllocatedTitleText</comment>
        <translation>Speichermenge für „#GameTitle“:</translation>
    </message>
    <message>
        <source>Loadfix value:</source>
        <comment>LoadfixTitleText</comment>
        <translation>Wert für Loadfix:</translation>
    </message>
    <message>
        <source>Extended Memory settings:</source>
        <comment>MemExtendedSettingsText</comment>
        <translation>Einstellungen des erweiterten Speichers:</translation>
    </message>
    <message>
        <source>Also known as &apos;Expanded Memory System&apos;.</source>
        <comment>MemEmsSubtext</comment>
        <translation>Auch bekannt als „Expanded Memory System“.</translation>
    </message>
    <message>
        <source>Also known as &apos;Extended Memory System&apos;.</source>
        <comment>MemXmsSubtext</comment>
        <translation>Auch bekannt als „Extended Memory System“.</translation>
    </message>
    <message>
        <source>Also known as &apos;Upper Memory Blocks&apos;.</source>
        <comment>MemUmbSubtext</comment>
        <translation>Auch bekannt als „Upper Memory Blocks“.</translation>
    </message>
    <message>
        <source>Enable UMB</source>
        <comment>EnableUMBText</comment>
        <translation>UMB einschalten</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>MemGigabyteText</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>Emsboard</source>
        <comment>MemEmsboardText</comment>
        <translation>Emsboard</translation>
    </message>
    <message>
        <source>Emm386</source>
        <comment>MemEmm386Text</comment>
        <translation>Emm386</translation>
    </message>
    <message>
        <source>(DOSBox-X supports up to 512&#xa0;MB)</source>
        <comment>MemDbxText</comment>
        <translation>(DOSBox-X unterstützt bis zu 512&#xa0;MB)</translation>
    </message>
    <message>
        <source>Choose the Memsize in MB…</source>
        <comment>ChooseMemsizeText</comment>
        <translation>Speichergröße in MB wählen…</translation>
    </message>
    <message>
        <source>As usual with DOS, you have to try out whether to tick the settings below or not:</source>
        <comment>MemSubtext</comment>
        <translation>Wie bei DOS üblich, müssen Sie ausprobieren, ob Sie die Einstellungen unten ankreuzen oder nicht:</translation>
    </message>
    <message>
        <source>Memory size</source>
        <comment>MemSizeWindowTitle</comment>
        <translation>Speichergröße</translation>
    </message>
</context>
<context>
    <name>MenuDecisions</name>
    <message>
        <source>%1 version %2, %3</source>
        <comment>AboutEmulatorVersionText</comment>
        <translation>%1 Version %2, %3</translation>
    </message>
</context>
<context>
    <name>MenuRules</name>
    <message>
        <source>Readme</source>
        <comment>a game&apos;s readme file</comment>
        <translation>Liesmich-Datei</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Modemtexts</name>
    <message>
        <source>No network settings will be used for this Serial.</source>
        <comment>ModemDisabledTitleText</comment>
        <translation>Für diese serielle Schnittstelle werden keine Netzwerkeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>No network settings will be used for Serial #EditSerial.</source>
        <comment>ModemDisabledSubtext</comment>
        <translation>Für die Schnittstelle #EditSerial werden keine Netzwerkeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>Run Serial#EditSerial as Dummy.</source>
        <comment>ModemDummyTitleText</comment>
        <translation>Schnittstelle #EditSerial als Dummy betreiben.</translation>
    </message>
    <message>
        <source>No special settings are available for &apos;#NetworkType&apos;.</source>
        <comment>ModemDummySubtext</comment>
        <translation>Für „#NetworkType“ gibt es keine besonderen Einstellungen.</translation>
    </message>
    <message>
        <source>Run Serial#EditSerial as Serialmouse.</source>
        <comment>ModemSerMouseTitleText</comment>
        <translation>Schnittstelle #EditSerial als serielle Maus betreiben.</translation>
    </message>
    <message>
        <source>Edit real port settings for #GameTitle:</source>
        <comment>GameDsTitle</comment>
        <translation>Einstellungen der echten Schnittstelle für „#GameTitle“ bearbeiten:</translation>
    </message>
    <message>
        <source>Real port settings for &apos;#GameTitle&apos;</source>
        <comment>GameDsWindowTitle</comment>
        <translation>Echte Schnittstelle für „#GameTitle“</translation>
    </message>
</context>
<context>
    <name>MorvalinthTexts</name>
    <message>
        <source>The emulator cannot set the date of a PC-98 machine; the game gets today&apos;s date.</source>
        <translation>Der Emulator kann das Datum eines PC-98-Rechners nicht setzen; das Spiel erhält das heutige Datum.</translation>
    </message>
    <message>
        <source>The file &apos;#File&apos; could not be opened.</source>
        <comment>FileCouldNtBeOpenedText</comment>
        <translation>Die Datei „#File“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Morvalinth have to quit because of an NilObjectExceptionErr (Object not found). Please tell the following line to the author:</source>
        <comment>Fehlermeldungtext</comment>
        <translation>Morvalinth muss wegen eines NilObjectExceptionErr (Objekt nicht gefunden) beendet werden. Bitte teilen Sie dem Autor die folgende Zeile mit:</translation>
    </message>
    <message>
        <source>Morvalinth have to quit because of an OutOfBoundsException (Array element doesn&apos;t exist). Please tell the following line to the author:</source>
        <comment>BoundsFehlermeldungText</comment>
        <translation>Morvalinth muss wegen einer OutOfBoundsException (Feldelement existiert nicht) beendet werden. Bitte teilen Sie dem Autor die folgende Zeile mit:</translation>
    </message>
    <message>
        <source>Games file is newer than expected.</source>
        <comment>NewerGameslistTitle</comment>
        <translation>Die Datei der Spieleliste ist neuer als erwartet.</translation>
    </message>
    <message>
        <source>Reading it would cause problems, because the file format has been changed.</source>
        <comment>NewerGameslist1Text</comment>
        <translation>Sie zu lesen würde Probleme verursachen, weil sich das Dateiformat geändert hat.</translation>
    </message>
    <message>
        <source>Procedure cancelled to save the file. Use newer version of Morvalinth, please.</source>
        <comment>NewerGameslist2Text</comment>
        <translation>Der Vorgang wurde abgebrochen, um die Datei zu schützen. Bitte verwenden Sie eine neuere Version von Morvalinth.</translation>
    </message>
    <message>
        <source>Please confirm to remove &apos;#GameTitle&apos;</source>
        <comment>RemoveRequestTitle</comment>
        <translation>Bitte bestätigen Sie das Entfernen von „#GameTitle“</translation>
    </message>
    <message>
        <source>Do you want to remove the entry &apos;#GameTitle&apos;?</source>
        <comment>RemoveRequestText</comment>
        <translation>Möchten Sie den Eintrag „#GameTitle“ entfernen?</translation>
    </message>
    <message>
        <source>An error occured while trying to remove this entry.</source>
        <comment>AttemtToDelText</comment>
        <translation>Beim Entfernen dieses Eintrags ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The file name must either end with &apos;*.bat&apos;, &apos;*.com&apos; or &apos;*.exe&apos; to be executed within DOSBox.</source>
        <comment>NotaExeFileText</comment>
        <translation>Damit DOSBox die Datei ausführen kann, muss ihr Name auf „*.bat“, „*.com“ oder „*.exe“ enden.</translation>
    </message>
    <message>
        <source>DOS cannot reach this file: its name holds letters DOS does not know. Please rename the file with plain letters and digits.</source>
        <comment>NotaDosNameText</comment>
        <translation>DOS kann diese Datei nicht erreichen: Ihr Name enthält Zeichen, die DOS nicht kennt. Bitte benennen Sie die Datei mit einfachen Buchstaben und Ziffern um.</translation>
    </message>
    <message>
        <source>In this folder can&apos;t be found an PC executable file.</source>
        <comment>NoPCappFoundText</comment>
        <translation>In diesem Ordner wurde keine ausführbare PC-Datei gefunden.</translation>
    </message>
    <message>
        <source>Sorry, Morvalinth can&apos;t handle iWork files!</source>
        <comment>CantHandleiWorkFilesText</comment>
        <translation>Morvalinth kann leider keine iWork-Dateien verarbeiten!</translation>
    </message>
    <message>
        <source>Sorry, Morvalinth can&apos;t handle documents of office programs!</source>
        <comment>CantHandleiWorkFilesText</comment>
        <translation>Morvalinth kann leider keine Dokumente von Büroprogrammen verarbeiten!</translation>
    </message>
    <message>
        <source>Sorry, at this point you shouldn&apos;t select a macOS application file!</source>
        <comment>CantHandleAppFilesText</comment>
        <translation>An dieser Stelle sollten Sie leider keine macOS-Programmdatei wählen!</translation>
    </message>
    <message>
        <source>Sorry, at this point you shouldn&apos;t select an application bundle (.app)!</source>
        <comment>CantHandleAppFilesText</comment>
        <translation>An dieser Stelle sollten Sie leider kein Programmpaket (.app) wählen!</translation>
    </message>
    <message>
        <source>Something went wrong, because file to execute is not given yet.</source>
        <comment>FileNotGivenText</comment>
        <translation>Etwas ist schiefgegangen: Die auszuführende Datei ist noch nicht angegeben.</translation>
    </message>
    <message>
        <source>Something went wrong, because folder to be mounted is not given yet.</source>
        <comment>FolderNotGivenText</comment>
        <translation>Etwas ist schiefgegangen: Der einzubindende Ordner ist noch nicht angegeben.</translation>
    </message>
    <message>
        <source>Can&apos;t find the folder &apos;#FldrName&apos;.</source>
        <comment>FolderNotFoundText</comment>
        <translation>Der Ordner „#FldrName“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The folder &apos;#FldrName&apos; could not be opened.</source>
        <comment>FolderCouldNtBeOpenedText</comment>
        <translation>Der Ordner „#FldrName“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No DOSBox application detected.</source>
        <comment>PleaseInstallDOSboxTitle</comment>
        <translation>Kein DOSBox-Programm gefunden.</translation>
    </message>
    <message>
        <source>Copy either DBGL or DOSBox into your Applications folder to enable automatic detection by Morvalinth.</source>
        <comment>PleaseInstallDOSboxText1</comment>
        <translation>Kopieren Sie DBGL oder DOSBox in Ihren Programme-Ordner, damit Morvalinth sie automatisch findet.</translation>
    </message>
    <message>
        <source>Install DOSBox (for example the dosbox package of your distribution), DOSBox-X or DOSBox Staging to enable automatic detection by Morvalinth.</source>
        <comment>PleaseInstallDOSboxText1</comment>
        <translation>Installieren Sie DOSBox (zum Beispiel das Paket dosbox Ihrer Distribution), DOSBox-X oder DOSBox Staging, damit Morvalinth sie automatisch findet.</translation>
    </message>
    <message>
        <source>Using Morvalinth Preferences window, you may browse Morvalinth to an alternate location, where you&apos;ve stored the DOS emulator you want to use.</source>
        <comment>PleaseInstallDOSBoxText2</comment>
        <translation>Im Einstellungsfenster von Morvalinth können Sie Morvalinth einen anderen Ort zeigen, an dem Sie den gewünschten DOS-Emulator abgelegt haben.</translation>
    </message>
    <message>
        <source>DOSBox is currently running.</source>
        <comment>DosbisCurrentlyRunningTitleText</comment>
        <translation>DOSBox läuft gerade.</translation>
    </message>
    <message>
        <source>If you quit Morvalinth, DOSBox will be terminated as well.</source>
        <comment>DosbisCurrentlyRunningDescrText</comment>
        <translation>Wenn Sie Morvalinth beenden, wird DOSBox ebenfalls beendet.</translation>
    </message>
    <message>
        <source>About executing DOS games from inside the Morvalinth Toolbox.</source>
        <comment>DbCantExecuteTitleText</comment>
        <translation>Zum Ausführen von DOS-Spielen aus dem Werkzeugkasten von Morvalinth.</translation>
    </message>
    <message>
        <source>Be aware, the selected DOSBox emulator can&apos;t execute DOS files located in the Toolbox of Morvalinth because of restrictions of macOS.</source>
        <comment>DbCantExecuteDescrText</comment>
        <translation>Beachten Sie: Der gewählte DOSBox-Emulator kann wegen Einschränkungen von macOS keine DOS-Dateien aus dem Werkzeugkasten von Morvalinth ausführen.</translation>
    </message>
    <message>
        <source>Be aware, the selected DOSBox emulator can&apos;t execute DOS files located in the Toolbox of Morvalinth.</source>
        <comment>DbCantExecuteDescrText</comment>
        <translation>Beachten Sie: Der gewählte DOSBox-Emulator kann keine DOS-Dateien aus dem Werkzeugkasten von Morvalinth ausführen.</translation>
    </message>
    <message>
        <source>The Vadi Configurations folder.</source>
        <comment>VadiConfFldrTitleText</comment>
        <translation>Der Vadi-Konfigurationsordner.</translation>
    </message>
    <message>
        <source>The Vadi configurations folder usually contains the file &apos;dosbox-SVN-Vadi.conf&apos; only. Other files are backup copies made by Morvalinth.</source>
        <comment>VadiConfFldrDescrText</comment>
        <translation>Der Vadi-Konfigurationsordner enthält gewöhnlich nur die Datei „dosbox-SVN-Vadi.conf“. Andere Dateien sind Sicherungskopien, die Morvalinth angelegt hat.</translation>
    </message>
    <message>
        <source>Set values to default</source>
        <comment>SetValuesToDefaultText</comment>
        <translation>Standardwerte setzen</translation>
    </message>
    <message>
        <source>Run &apos;#GameTitle&apos;</source>
        <comment>RunTheGameNameText</comment>
        <translation>„#GameTitle“ starten</translation>
    </message>
    <message>
        <source>Remove #GameTitle…</source>
        <comment>DelEntryText</comment>
        <translation>#GameTitle entfernen…</translation>
    </message>
    <message>
        <source>)…</source>
        <comment>TabPnlGameInfo3Text</comment>
        <translation>)…</translation>
    </message>
    <message>
        <source>Show #CurrentDosbName in Finder</source>
        <comment>OpenDbInFinderText</comment>
        <translation>#CurrentDosbName im Finder zeigen</translation>
    </message>
    <message>
        <source>Show #CurrentDosbName in the file manager</source>
        <comment>OpenDbInFinderText</comment>
        <translation>#CurrentDosbName im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Run DB-INFO.BAT</source>
        <comment>DbinfMenuText</comment>
        <translation>DB-INFO.BAT ausführen</translation>
    </message>
    <message>
        <source>Specify base &apos;drive C:&apos; path…</source>
        <comment>FileSpecifyDrvCText</comment>
        <translation>Basispfad für „Laufwerk C:“ festlegen…</translation>
    </message>
    <message>
        <source>Open Vadi configuration folder in Finder</source>
        <comment>VadiConfFldrMenuText</comment>
        <translation>Vadi-Konfigurationsordner im Finder öffnen</translation>
    </message>
    <message>
        <source>Open Vadi configuration folder in the file manager</source>
        <comment>VadiConfFldrMenuText</comment>
        <translation>Vadi-Konfigurationsordner im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>HDD</source>
        <comment>TabPnlDrivesText</comment>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TabPnlDisplayText</comment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>CPU</source>
        <comment>TabPnlCpuText</comment>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <comment>TabPnlMemText</comment>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>TabPnlSndText</comment>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>TabPnlinpDevText</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>TabPnlNetworkText</comment>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>MIDI</source>
        <comment>TabPnlMIDIText</comment>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Mixer</source>
        <comment>TabPnlMixerText</comment>
        <translation>Mischpult</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>TbKeybText</comment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>TbRunText</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Morvalinth area:</source>
        <comment>LeftBarAreaTitleText</comment>
        <translation>Morvalinth-Bereich:</translation>
    </message>
    <message>
        <source>Games included</source>
        <comment>LeftBarGmsIncludedText</comment>
        <translation>Enthaltene Spiele</translation>
    </message>
    <message>
        <source>User&apos;s games</source>
        <comment>LeftBarUsersGmsText</comment>
        <translation>Eigene Spiele</translation>
    </message>
    <message>
        <source>Morvalinth Toolbox</source>
        <comment>TbToolbText</comment>
        <translation>Werkzeugkasten</translation>
    </message>
    <message>
        <source>Application Support</source>
        <comment>LeftBarAppSupportText</comment>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Data folder</source>
        <comment>LeftBarAppSupportText</comment>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>A Macintosh DOSBox front end</source>
        <comment>AboutSubtext</comment>
        <translation>Eine DOSBox-Oberfläche für den Macintosh</translation>
    </message>
    <message>
        <source>A DOSBox front end</source>
        <comment>AboutSubtext</comment>
        <translation>Eine DOSBox-Oberfläche</translation>
    </message>
    <message>
        <source>Indication Window</source>
        <comment>IndicationWndwTitle</comment>
        <translation>Hinweisfenster</translation>
    </message>
    <message>
        <source>Select game exe file</source>
        <comment>SelectGameExeFileText</comment>
        <translation>EXE-Datei des Spiels wählen</translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <comment>ChooseLocationTitleText</comment>
        <translation>Ordner wählen:</translation>
    </message>
    <message>
        <source>Select the folder to save the file into:</source>
        <comment>ChooseLocationDescrText</comment>
        <translation>Wählen Sie den Ordner, in dem die Datei gespeichert werden soll:</translation>
    </message>
    <message>
        <source>Currently selected:</source>
        <comment>CurrentlySelectedText</comment>
        <translation>Zurzeit gewählt:</translation>
    </message>
    <message>
        <source>Currently sel.:</source>
        <comment>CurrentlySelectedTextShort</comment>
        <translation>Gewählt:</translation>
    </message>
    <message>
        <source>Text size</source>
        <comment>MnWndwFontSizeText</comment>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Base &apos;Drive C:&apos; folder:</source>
        <comment>FileSpecifyBaseDrvCtext</comment>
        <translation>Basisordner für „Laufwerk C:“:</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>CloseWndwShortText</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>english</source>
        <comment>mvlanguage</comment>
        <translation>deutsch</translation>
    </message>
    <message>
        <source>Run DB-INFO.BAT with the settings of &apos;#GameTitle&apos;</source>
        <comment>DbinfGameMenuText</comment>
        <translation>DB-INFO.BAT mit den Einstellungen von „#GameTitle“ ausführen</translation>
    </message>
    <message>
        <source>This file seems not to be a DOS executable file.</source>
        <comment>NoExeFileTitle</comment>
        <translation>Diese Datei scheint keine ausführbare DOS-Datei zu sein.</translation>
    </message>
    <message>
        <source>Run this game now</source>
        <comment>RunTheGameDefaultText</comment>
        <translation>Dieses Spiel jetzt starten</translation>
    </message>
    <message>
        <source>Game info…</source>
        <comment>TabPnlGameinfoText</comment>
        <translation>Spielinfo…</translation>
    </message>
    <message>
        <source>Game info (</source>
        <comment>TabPnlGameInfo2Text</comment>
        <translation>Spielinfo (</translation>
    </message>
    <message>
        <source>Morvalinth help</source>
        <comment>MvHelpMenuText</comment>
        <translation>Morvalinth-Hilfe</translation>
    </message>
    <message>
        <source>Drag &amp; drop area</source>
        <comment>LeftBarDragDropAreaText</comment>
        <translation>Drag &amp; Drop</translation>
    </message>
    <message>
        <source>Custom folder:</source>
        <comment>CustomFolderText</comment>
        <translation>Eigener Ordner:</translation>
    </message>
    <message>
        <source>Run plain DOSBox…</source>
        <comment>RunDosboxText</comment>
        <translation>DOSBox ohne Spiel starten…</translation>
    </message>
    <message>
        <source>DOSBox running</source>
        <comment>RunningWindowTitle</comment>
        <translation>DOSBox läuft</translation>
    </message>
    <message>
        <source>Reset window size</source>
        <comment>ResetWndwSizeWindowTitle</comment>
        <translation>Fenstergröße zurücksetzen</translation>
    </message>
    <message>
        <source>Vadi configurations folder</source>
        <comment>VadiConfFldrWindowTitle</comment>
        <translation>Vadi-Konfigurationsordner</translation>
    </message>
    <message>
        <source>DOS games in the Toolbox</source>
        <comment>DbCantExecuteWindowTitle</comment>
        <translation>DOS-Spiele im Werkzeugkasten</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>a name quoted in a sentence</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Its key mapper settings in its profile folder are deleted with it: #FileNames.</source>
        <comment>RemoveRequestKeyMapsText</comment>
        <translation>Seine Key-Mapper-Einstellungen im Profilordner werden mit ihm gelöscht: #FileNames.</translation>
    </message>
</context>
<context>
    <name>MountModul</name>
    <message>
        <source>Run #CurrentDosbName IMGMAKE GUI…</source>
        <comment>ImgMakeGuiMenuText</comment>
        <translation>IMGMAKE-Oberfläche von #CurrentDosbName starten…</translation>
    </message>
    <message>
        <source>The game was not started: a drive&apos;s folder or disk image is missing.</source>
        <translation>Das Spiel wurde nicht gestartet: Der Ordner oder das Abbild eines Laufwerks fehlt.</translation>
    </message>
    <message>
        <source>The game was not started: the folder of its drive C cannot be given to DOSBox.</source>
        <translation>Das Spiel wurde nicht gestartet: Der Ordner seines Laufwerks C kann DOSBox nicht übergeben werden.</translation>
    </message>
    <message>
        <source>The run needs %1 drive commands; at most %2 fit.</source>
        <translation>Der Start braucht %1 Laufwerksbefehle; höchstens %2 passen.</translation>
    </message>
    <message>
        <source>Not every drive could be given to DOSBox.</source>
        <translation>Nicht jedes Laufwerk konnte an DOSBox übergeben werden.</translation>
    </message>
    <message>
        <source>Create a .bat file with the IMGMOUNT command required to mount this image</source>
        <comment>ImgMakeCreateBatfileText</comment>
        <translation>Eine .bat-Datei mit dem IMGMOUNT-Befehl anlegen, der dieses Abbild einbindet</translation>
    </message>
    <message>
        <source>Select a size:</source>
        <comment>ImgMakeSelectSizeText</comment>
        <translation>Größe wählen:</translation>
    </message>
    <message>
        <source>Don&apos;t write a file system onto the disk image</source>
        <comment>ImgMakeNoFsText</comment>
        <translation>Kein Dateisystem auf das Abbild schreiben</translation>
    </message>
    <message>
        <source>Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, not even macOS can mount it to the Finder.</source>
        <comment>ImgMakeNoFsSubtext</comment>
        <translation>Um das Abbild einzubinden, ist meist ein Dateisystem (FAT) nötig. Schreiben Sie kein Dateisystem auf das Abbild, kann nicht einmal macOS es im Finder einbinden.</translation>
    </message>
    <message>
        <source>Usually, a file system (FAT) is needed to mount the image. If you decide to not write a file system onto the disk image, neither DOS nor the file manager can open it until a file system is written onto it.</source>
        <comment>ImgMakeNoFsSubtext</comment>
        <translation>Um das Abbild einzubinden, ist meist ein Dateisystem (FAT) nötig. Schreiben Sie kein Dateisystem auf das Abbild, können weder DOS noch der Dateimanager es öffnen, bis ein Dateisystem darauf geschrieben ist.</translation>
    </message>
    <message>
        <source>To create a disk image with a given size, select &apos;#ImgMakeHddPreconfiguredText&apos;, but to create a disk image with a custom size, select &apos;#ImgMakeHddCustomMadeText&apos;.</source>
        <comment>ImgMakeHddPreconfigCstmSubText</comment>
        <translation>Um ein Abbild mit vorgegebener Größe anzulegen, wählen Sie „#ImgMakeHddPreconfiguredText“; für ein Abbild mit eigener Größe wählen Sie „#ImgMakeHddCustomMadeText“.</translation>
    </message>
    <message>
        <source>Be sure, your host hard disk, where you want to create the disk image, offers enough free space to save the file.</source>
        <comment>ImgMakeBeSureText</comment>
        <translation>Achten Sie darauf, dass die Festplatte, auf der Sie das Abbild anlegen möchten, genug freien Platz für die Datei bietet.</translation>
    </message>
    <message>
        <source>Enter size in megabytes</source>
        <comment>ImgMakeCustomSizeTextShort</comment>
        <translation>Größe in Megabyte eingeben</translation>
    </message>
    <message>
        <source>Enter size geometry in Cylinder, Heads and Sectors</source>
        <comment>ImgMakeCustomCylinderText</comment>
        <translation>Geometrie in Zylindern, Köpfen und Sektoren eingeben</translation>
    </message>
    <message>
        <source>Enter the size of the disk image:</source>
        <comment>ImgMakeCustomSizeTextLong</comment>
        <translation>Geben Sie die Größe des Abbilds ein:</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <comment>MntCylinderText</comment>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Heads</source>
        <comment>MntHeadsText</comment>
        <translation>Köpfe</translation>
    </message>
    <message>
        <source>Sectors</source>
        <comment>MntSectorsText</comment>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Don&apos;t create an image yet. Show the help screen only</source>
        <comment>ImgMakeShowHelpText</comment>
        <translation>Noch kein Abbild anlegen, nur die Hilfe zeigen</translation>
    </message>
    <message>
        <source>Finally, where to save the file?</source>
        <comment>ImgMakeWhereToTitleText</comment>
        <translation>Zum Schluss: Wo soll die Datei gespeichert werden?</translation>
    </message>
    <message>
        <source>Select the location of the file to be created and enter its file name below.</source>
        <comment>ImgMakeWhereToSubtext</comment>
        <translation>Wählen Sie den Ort der anzulegenden Datei und geben Sie unten ihren Dateinamen ein.</translation>
    </message>
    <message>
        <source>Enter the name for the file to be created:</source>
        <comment>ImgMakeWhereToNameText</comment>
        <translation>Geben Sie den Namen der anzulegenden Datei ein:</translation>
    </message>
    <message>
        <source>The file &apos;#Path&apos; already exists.</source>
        <comment>ImgMakeAlreadyExistsTitleText</comment>
        <translation>Die Datei „#Path“ existiert bereits.</translation>
    </message>
    <message>
        <source>Sorry, the Vadi build doesn&apos;t like space characters within the path!</source>
        <comment>ImgMakeVadiWarnTitleText</comment>
        <translation>Der Vadi-Build verträgt leider keine Leerzeichen im Pfad!</translation>
    </message>
    <message>
        <source>Please select a different path which doesn&apos;t contain the space character (&apos; &apos;).</source>
        <comment>ImgMakeVadiWarnDescrText</comment>
        <translation>Bitte wählen Sie einen anderen Pfad ohne Leerzeichen („ “).</translation>
    </message>
    <message>
        <source>Enter a name for the disk image.</source>
        <comment>imageNameEmptyText</comment>
        <translation>Geben Sie einen Namen für das Abbild ein.</translation>
    </message>
    <message>
        <source>The name is too long for a file name.</source>
        <comment>imageNameTooLongText</comment>
        <translation>Der Name ist zu lang für einen Dateinamen.</translation>
    </message>
    <message>
        <source>The folder &quot;#Path&quot; does not exist.</source>
        <comment>imageFolderMissingText</comment>
        <translation>Der Ordner „#Path“ existiert nicht.</translation>
    </message>
    <message>
        <source>The folder &quot;#Path&quot; cannot be written to.</source>
        <comment>imageFolderReadOnlyText</comment>
        <translation>In den Ordner „#Path“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file &quot;#Path&quot; already exists.</source>
        <comment>imageExistsText</comment>
        <translation>Die Datei „#Path“ existiert bereits.</translation>
    </message>
    <message>
        <source>DOSBox cannot mount a hard disk image of 2880&#xa0;kB or less.</source>
        <comment>imageTooSmallText</comment>
        <translation>DOSBox kann kein Festplattenabbild von 2.880&#xa0;kB oder weniger einbinden.</translation>
    </message>
    <message>
        <source>A hard disk image with a file system can hold at most 2047&#xa0;MB.</source>
        <comment>imageTooLargeText</comment>
        <translation>Ein Festplattenabbild mit Dateisystem kann höchstens 2.047&#xa0;MB groß sein.</translation>
    </message>
    <message>
        <source>The disk image &quot;#Path&quot; could not be written: #Reason</source>
        <comment>imageWriteFailedText</comment>
        <translation>Das Abbild „#Path“ konnte nicht geschrieben werden: #Reason</translation>
    </message>
    <message>
        <source>the disk has #Free free, the image needs #Size.</source>
        <comment>imageDiskFullText</comment>
        <translation>Auf dem Datenträger sind #Free frei, das Abbild braucht #Size.</translation>
    </message>
    <message>
        <source>The disk image has been created: #Path</source>
        <comment>imageWrittenText</comment>
        <translation>Das Abbild wurde angelegt: #Path</translation>
    </message>
    <message>
        <source>Enter a whole number of megabytes from 3 to 2047.</source>
        <comment>imageSizeInvalidText</comment>
        <translation>Geben Sie eine ganze Zahl an Megabyte von 3 bis 2.047 ein.</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <comment>sizeBytesPerSectorText</comment>
        <translation>Bytes pro Sektor</translation>
    </message>
    <message>
        <source>Sectors per cluster</source>
        <comment>sizeSectorsPerClusterText</comment>
        <translation>Sektoren pro Cluster</translation>
    </message>
    <message>
        <source>Total clusters</source>
        <comment>sizeTotalClustersText</comment>
        <translation>Cluster insgesamt</translation>
    </message>
    <message>
        <source>Free clusters</source>
        <comment>sizeFreeClustersText</comment>
        <translation>Freie Cluster</translation>
    </message>
    <message>
        <source>Sets the geometry of the disk image, in the form &quot;bps,sectors,heads,cylinders&quot;: bytes per sector (512 for floppy and hard disk images), sectors per track (1 to 63), heads (1 to 255) and cylinders.</source>
        <comment>sizeImageHelpText</comment>
        <translation>Legt die Geometrie des Abbilds in der Form „bps,Sektoren,Köpfe,Zylinder“ fest: Bytes pro Sektor (512 für Disketten- und Festplattenabbilder), Sektoren pro Spur (1 bis 63), Köpfe (1 bis 255) und Zylinder.</translation>
    </message>
    <message>
        <source>Enter whole numbers within the range shown; no more free clusters than clusters.</source>
        <comment>sizeFieldInvalidText</comment>
        <translation>Geben Sie ganze Zahlen im gezeigten Bereich ein; nicht mehr freie Cluster als Cluster.</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to 65535.</source>
        <comment>freeSizeInvalidText</comment>
        <translation>Geben Sie eine ganze Zahl von 0 bis 65.535 ein.</translation>
    </message>
    <message>
        <source>The drive number chosen is kept until the program quits.</source>
        <comment>driveNumberSessionText</comment>
        <translation>Die gewählte Laufwerksnummer bleibt erhalten, bis das Programm beendet wird.</translation>
    </message>
    <message>
        <source>This game has no folder as drive C, so there is no AUTOEXEC.BAT to read or write.</source>
        <translation>Dieses Spiel hat keinen Ordner als Laufwerk C, daher gibt es keine AUTOEXEC.BAT zum Lesen oder Schreiben.</translation>
    </message>
    <message>
        <source>The folder of drive C, &quot;%1&quot;, cannot be found.</source>
        <translation>Der Ordner von Laufwerk C, „%1“, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no AUTOEXEC.BAT in the folder of drive C, &quot;%1&quot;.</source>
        <translation>Im Ordner von Laufwerk C, „%1“, gibt es keine AUTOEXEC.BAT.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is too large for an AUTOEXEC.BAT.</source>
        <translation>Die Datei ist zu groß für eine AUTOEXEC.BAT.</translation>
    </message>
    <message>
        <source>Only the first %1 lines of &quot;%2&quot; were taken: a game holds no more AUTOEXEC lines.</source>
        <translation>Nur die ersten %1 Zeilen von „%2“ wurden übernommen: Ein Spiel fasst nicht mehr AUTOEXEC-Zeilen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Its lines are replaced by the AUTOEXEC lines of this game.</source>
        <translation>Ihre Zeilen werden durch die AUTOEXEC-Zeilen dieses Spiels ersetzt.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Drive C: the game folder &quot;%1&quot; does not exist.</source>
        <translation>Laufwerk C: Der Spielordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The disk image of drive %1 was not mounted: another drive of this game already has that letter.</source>
        <translation>Das Abbild von Laufwerk %1 wurde nicht eingebunden: Ein anderes Laufwerk dieses Spiels hat bereits diesen Buchstaben.</translation>
    </message>
    <message>
        <source>The disk image of drive %1 was not mounted: both BIOS drives of its kind are taken.</source>
        <translation>Das Abbild von Laufwerk %1 wurde nicht eingebunden: Beide BIOS-Laufwerke seiner Art sind belegt.</translation>
    </message>
    <message>
        <source>Drive %1 is set to disk images, but has none to mount.</source>
        <translation>Laufwerk %1 ist auf Abbilder eingestellt, hat aber keines zum Einbinden.</translation>
    </message>
    <message>
        <source>Drive %1 cannot boot: its BIOS drive is taken by another image.</source>
        <translation>Laufwerk %1 kann nicht booten: Sein BIOS-Laufwerk ist von einem anderen Abbild belegt.</translation>
    </message>
    <message>
        <source>DOSBox cannot boot from the CD-ROM drive %1; its images are mounted as a CD-ROM instead.</source>
        <translation>DOSBox kann nicht vom CD-ROM-Laufwerk %1 booten; seine Abbilder werden stattdessen als CD-ROM eingebunden.</translation>
    </message>
    <message>
        <source>This DOSBox mounts one floppy image per drive: drive A: gets the first of its %1 images.</source>
        <translation>Diese DOSBox bindet ein Diskettenabbild pro Laufwerk ein: Laufwerk A: erhält das erste seiner %1 Abbilder.</translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation>ein doppeltes Anführungszeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a backslash</source>
        <translation>einen umgekehrten Schrägstrich</translation>
    </message>
    <message>
        <source>a blank at its end</source>
        <translation>ein Leerzeichen am Ende</translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: &quot;%2&quot; is neither a full path nor a path in the home folder (&quot;~/...&quot;).</source>
        <translation>Laufwerk %1 wurde nicht eingebunden: „%2“ ist weder ein vollständiger Pfad noch ein Pfad im persönlichen Ordner („~/...“).</translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: the path &quot;%2&quot; holds %3, which DOSBox cannot read in a drive command.</source>
        <translation>Laufwerk %1 wurde nicht eingebunden: Der Pfad „%2“ enthält %3, was DOSBox in einem Laufwerksbefehl nicht lesen kann.</translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: the path &quot;%2&quot; is too long for this DOSBox (%3 bytes; it takes fewer than %4).</source>
        <translation>Laufwerk %1 wurde nicht eingebunden: Der Pfad „%2“ ist zu lang für diese DOSBox (%3 Bytes; sie nimmt weniger als %4).</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; of drive %2 was left out: DOSBox would read a label beginning with &quot;-&quot; as an option and mount nothing.</source>
        <translation>Die Bezeichnung „%1“ von Laufwerk %2 wurde ausgelassen: DOSBox würde eine Bezeichnung, die mit „-“ beginnt, als Option lesen und nichts einbinden.</translation>
    </message>
    <message>
        <source>The free size &quot;%1&quot; of drive %2 is no whole number from 0 to 65535; DOSBox gives the drive its own free size.</source>
        <translation>Der freie Platz „%1“ von Laufwerk %2 ist keine ganze Zahl von 0 bis 65.535; DOSBox gibt dem Laufwerk stattdessen ihren eigenen Standardwert.</translation>
    </message>
    <message>
        <source>The image size of drive %1 (%2) is not four whole numbers above 0; the image is mounted without it.</source>
        <translation>Die Abbildgröße von Laufwerk %1 (%2) besteht nicht aus vier ganzen Zahlen über 0; das Abbild wird ohne sie eingebunden.</translation>
    </message>
    <message>
        <source>Do you want to execute this DOS game?</source>
        <comment>WantToRunDOSappText</comment>
        <translation>Möchten Sie dieses DOS-Spiel ausführen?</translation>
    </message>
    <message>
        <source>Instead of executing the game you could also add it to the Morvalinth games list.</source>
        <comment>WantToRunDOSappAddText</comment>
        <translation>Statt das Spiel auszuführen, können Sie es auch zur Spieleliste von Morvalinth hinzufügen.</translation>
    </message>
    <message>
        <source>If the game is already listed in the Morvalinth games database, its settings will be used when executed.</source>
        <comment>WantToRunDOSappExplText</comment>
        <translation>Ist das Spiel bereits in der Spieleliste von Morvalinth aufgeführt, werden beim Ausführen seine Einstellungen verwendet.</translation>
    </message>
    <message>
        <source>Opening file</source>
        <comment>AttemptOpenfileText1</comment>
        <translation>Datei wird geöffnet</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>ReadText</comment>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Execute</source>
        <comment>ExecuteText</comment>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Attempting to mount Windows&#xa0;3.1 directory</source>
        <comment>MntWndwDir1Text</comment>
        <translation>Ordner von Windows&#xa0;3.1 wird eingebunden</translation>
    </message>
    <message>
        <source>The folder dragged seems to contain a Windows&#xa0;3.1 Installation. Do you want to run Windows&#xa0;3.1?</source>
        <comment>MntWndwDir2Text</comment>
        <translation>Der gezogene Ordner scheint eine Installation von Windows&#xa0;3.1 zu enthalten. Möchten Sie Windows&#xa0;3.1 starten?</translation>
    </message>
    <message>
        <source>The folder opened seems to contain a Windows&#xa0;3.1 Installation. Do you want to run Windows&#xa0;3.1?</source>
        <comment>MntWndwDir2OpenedText</comment>
        <translation>Der geöffnete Ordner scheint eine Installation von Windows&#xa0;3.1 zu enthalten. Möchten Sie Windows&#xa0;3.1 starten?</translation>
    </message>
    <message>
        <source>Run Windows</source>
        <comment>OpenDocRunWndwsText</comment>
        <translation>Windows starten</translation>
    </message>
    <message>
        <source>Next…</source>
        <comment>NextText</comment>
        <translation>Weiter…</translation>
    </message>
    <message>
        <source>Mount only</source>
        <comment>JustMntOnlyText</comment>
        <translation>Nur einbinden</translation>
    </message>
    <message>
        <source>List directory</source>
        <comment>MntListDirText</comment>
        <translation>Ordner auflisten</translation>
    </message>
    <message>
        <source>Mount and run DOS app</source>
        <comment>MntandExecText</comment>
        <translation>Einbinden und DOS-Programm starten</translation>
    </message>
    <message>
        <source>In DOSBox, the directory will be mounted only.</source>
        <comment>MntImgSubtext1</comment>
        <translation>In DOSBox wird der Ordner nur eingebunden.</translation>
    </message>
    <message>
        <source>In DOSBox, list the content of the directory.</source>
        <comment>MntImgSubtext2</comment>
        <translation>In DOSBox den Inhalt des Ordners auflisten.</translation>
    </message>
    <message>
        <source>Mount the image as</source>
        <comment>MntImageasText1</comment>
        <translation>Das Abbild einbinden als</translation>
    </message>
    <message>
        <source>This is the drag &amp;&amp; drop area. Drag a disk image onto this area to get it mounted in DOSBox, or drag a PC DOS executable file onto this area to run it from within DOSBox.</source>
        <comment>DragDropSubText</comment>
        <translation>Dies ist der Bereich für Drag &amp;&amp; Drop. Ziehen Sie ein Abbild auf diesen Bereich, um es in DOSBox einzubinden, oder ziehen Sie eine ausführbare DOS-Datei hierher, um sie in DOSBox auszuführen.</translation>
    </message>
    <message>
        <source>Test Images in DOSBox</source>
        <comment>DrvTestImagesText</comment>
        <translation>Abbilder in DOSBox testen</translation>
    </message>
    <message>
        <source>About to display the mount commands.</source>
        <comment>ShowMntDebugLineTitleText</comment>
        <translation>Die Befehle zum Einbinden werden gleich angezeigt.</translation>
    </message>
    <message>
        <source>Disk image size doesn&apos;t match the drive type. If it is smaller than 2880kB, it must be a floppy disk image, otherwise a hard disk image.</source>
        <comment>ShowTooBigMsgText</comment>
        <translation>Die Größe des Abbilds passt nicht zum Laufwerkstyp. Ist es kleiner als 2.880&#xa0;kB, muss es ein Diskettenabbild sein, sonst ein Festplattenabbild.</translation>
    </message>
    <message>
        <source>The disk containing this DOS executable file, #GameExeFile seems not to be mounted yet. Be sure to mount the disk or disk image first.</source>
        <comment>PathToGameFldrNotMounted1Text</comment>
        <translation>Der Datenträger mit dieser ausführbaren DOS-Datei, #GameExeFile, scheint noch nicht eingebunden zu sein. Binden Sie zuerst den Datenträger oder das Abbild ein.</translation>
    </message>
    <message>
        <source>The RAM disk was not mounted: there is no RAM disk on this computer now.</source>
        <translation>Die RAM-Disk wurde nicht eingebunden: Auf diesem Computer gibt es zurzeit keine RAM-Disk.</translation>
    </message>
    <message>
        <source>The RAM disk was not mounted: drive %1 is taken by another drive.</source>
        <translation>Die RAM-Disk wurde nicht eingebunden: Laufwerk %1 ist von einem anderen Laufwerk belegt.</translation>
    </message>
    <message>
        <source>Drive %1: the folder &quot;%2&quot; does not exist.</source>
        <translation>Laufwerk %1: Der Ordner „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>Drive %1: the disk image &quot;%2&quot; does not exist.</source>
        <translation>Laufwerk %1: Das Abbild „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS the system folder &quot;%2&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS den Systemordner „%2“ geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to the system folder &quot;%3&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zum Systemordner „%3“.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: drive %2: is not set for this game.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Laufwerk %2: ist für dieses Spiel nicht festgelegt.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it names a variable that the lines before it do not set, so where it leads is not known.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie nennt eine Variable, die die Zeilen davor nicht setzen, daher ist nicht bekannt, wohin sie führt.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would have DOSBox write a file on this computer, outside the DOS drives.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOSBox eine Datei auf diesem Computer außerhalb der DOS-Laufwerke schreiben lassen.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it uses a drive command, DOSBox&apos;s CONFIG or SET where what it does cannot be checked before the run (behind IF, CALL, FOR or a pipe, or after a label a GOTO can return to).</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie verwendet einen Laufwerksbefehl, CONFIG oder SET von DOSBox an einer Stelle, an der sich vor dem Start nicht prüfen lässt, was er tut (hinter IF, CALL, FOR oder einer Pipe oder nach einer Marke, zu der ein GOTO zurückkehren kann).</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it reaches DOSBox&apos;s own drive %2: or names one of DOSBox&apos;s drive programs other than as its plain command, which cannot be checked before the run.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie greift auf das DOSBox-eigene Laufwerk %2: zu oder nennt eines der Laufwerksprogramme von DOSBox anders als mit seinem einfachen Befehl, was sich vor dem Start nicht prüfen lässt.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: DOSBox would read it as the start of another section of its configuration file, not as a command.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: DOSBox würde sie als Beginn eines anderen Abschnitts ihrer Konfigurationsdatei lesen, nicht als Befehl.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would have DOSBox take a folder or file of this computer for one of its settings.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOSBox einen Ordner oder eine Datei dieses Computers für eine ihrer Einstellungen nehmen lassen.</translation>
    </message>
    <message>
        <source>The command &apos;IMGMAKE&apos; creates floppy or hard disk images.</source>
        <comment>ImgMakeTitleText</comment>
        <translation>Der Befehl „IMGMAKE“ legt Disketten- oder Festplattenabbilder an.</translation>
    </message>
    <message>
        <source>Do you want to create a floppy or a hard disk image?</source>
        <comment>ImgMakeTypeTitleText</comment>
        <translation>Möchten Sie ein Disketten- oder ein Festplattenabbild anlegen?</translation>
    </message>
    <message>
        <source>Floppy disks can get sizes up to 2880&#xa0;kB, hard disk images can be created up to 2&#xa0;GB.</source>
        <comment>ImgMakeTypeSubtext</comment>
        <translation>Disketten können bis zu 2.880&#xa0;kB groß sein, Festplattenabbilder bis zu 2&#xa0;GB.</translation>
    </message>
    <message>
        <source>Create a pre-configured hard disk image</source>
        <comment>ImgMakeHddPreconfiguredText</comment>
        <translation>Ein vorkonfiguriertes Festplattenabbild anlegen</translation>
    </message>
    <message>
        <source>Create a custom-made hard disk image</source>
        <comment>ImgMakeHddCustomMadeText</comment>
        <translation>Ein Festplattenabbild nach eigenen Angaben anlegen</translation>
    </message>
    <message>
        <source>A simple way to create a hard disk image with custom size is to enter a size in megabytes. If you know what you do, you could also enter the size by using a drive geometry, by a number of cylinders, heads and sectors.</source>
        <comment>ImgMakeCustommadePreText</comment>
        <translation>Ein Festplattenabbild mit eigener Größe legen Sie am einfachsten an, indem Sie eine Größe in Megabyte eingeben. Wenn Sie wissen, was Sie tun, können Sie die Größe auch über eine Laufwerksgeometrie angeben, mit einer Anzahl von Zylindern, Köpfen und Sektoren.</translation>
    </message>
    <message>
        <source>IMGMAKE will not overwrite a file which already exists. Click &apos;OK&apos; to delete the file before creating a new one, or &apos;Cancel&apos; to enter a different name for the new file.</source>
        <comment>ImgMakeAlreadyExistsText</comment>
        <translation>IMGMAKE überschreibt keine bereits vorhandene Datei. Klicken Sie auf „OK“, um die Datei vor dem Anlegen einer neuen zu löschen, oder auf „Abbrechen“, um einen anderen Namen für die neue Datei einzugeben.</translation>
    </message>
    <message>
        <source>If it doesn&apos;t mount successfully, you may have to use the size parameters which can be enabled below:</source>
        <comment>MntImgSubtext3</comment>
        <translation>Lässt es sich nicht einbinden, müssen Sie eventuell die Größenparameter verwenden, die sich unten einschalten lassen:</translation>
    </message>
    <message>
        <source>In the Mount commands window, each command can name the code line behind it, such as the one that mounts the internal Toolbox.</source>
        <comment>ShowMntDebugLineDescrText</comment>
        <translation>Im Fenster der Befehle zum Einbinden kann jeder Befehl die Programmzeile nennen, aus der er stammt, etwa die Zeile, die den internen Werkzeugkasten einbindet.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS the emulator&apos;s settings folder &quot;%2&quot;, where a game could plant commands that every later start of the emulator runs.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS den Einstellungsordner „%2“ des Emulators geben, in dem ein Spiel Befehle ablegen könnte, die jeder spätere Start des Emulators ausführt.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to the emulator&apos;s settings folder &quot;%3&quot;, where a game could plant commands that every later start of the emulator runs.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zum Einstellungsordner „%3“ des Emulators, in dem ein Spiel Befehle ablegen könnte, die jeder spätere Start des Emulators ausführt.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, where your programs keep their caches.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS „%2“ geben, wo Ihre Programme ihre Zwischenspeicher ablegen.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, where your programs keep their caches.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zu „%3“, wo Ihre Programme ihre Zwischenspeicher ablegen.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, which belongs to your desktop session (the display&apos;s key, the sound server&apos;s cookie or their sockets).</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS „%2“ geben, das zu Ihrer Desktop-Sitzung gehört (der Schlüssel der Anzeige, das Cookie des Soundservers oder ihre Sockets).</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, which belongs to your desktop session (the display&apos;s key, the sound server&apos;s cookie or their sockets).</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zu „%3“, das zu Ihrer Desktop-Sitzung gehört (der Schlüssel der Anzeige, das Cookie des Soundservers oder ihre Sockets).</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, the memory your programs share.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS „%2“ geben, den Speicher, den Ihre Programme gemeinsam nutzen.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, the memory your programs share.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zu „%3“, dem Speicher, den Ihre Programme gemeinsam nutzen.</translation>
    </message>
    <message>
        <source>Drive %1 gets only the first %2 of its %3 images: a drive command with all of them is too long for this DOSBox.</source>
        <translation>Laufwerk %1 erhält nur die ersten %2 seiner %3 Abbilder: Ein Laufwerksbefehl mit allen ist zu lang für diese DOSBox.</translation>
    </message>
    <message>
        <source>This DOSBox version cannot set the free size of a drive.</source>
        <comment>freeSizeNotOfferedText</comment>
        <translation>Diese DOSBox-Version kann den freien Platz eines Laufwerks nicht festlegen.</translation>
    </message>
    <message>
        <source>Add remarks naming the program line behind each command</source>
        <comment>ShowMntDebugCbText</comment>
        <translation>Anmerkungen hinzufügen, die die Programmzeile hinter jedem Befehl nennen</translation>
    </message>
    <message>
        <source>About to create a floppy disk image.</source>
        <comment>ImgMakeFloppyTitleText</comment>
        <translation>Ein Diskettenabbild wird angelegt.</translation>
    </message>
    <message>
        <source>About to create a hard disk image.</source>
        <comment>ImgMakeHddTitleText</comment>
        <translation>Ein Festplattenabbild wird angelegt.</translation>
    </message>
    <message>
        <source>When confirming, it may take a while.</source>
        <comment>AttemptOpenfileText2</comment>
        <translation>Nach der Bestätigung kann es eine Weile dauern.</translation>
    </message>
    <message>
        <source>The DOS batch file &apos;#OpenBatName&apos; has been opened with Morvalinth. Please choose an operation.</source>
        <comment>AttemptToOpenedBatFileText</comment>
        <translation>Die DOS-Stapeldatei „#OpenBatName“ wurde mit Morvalinth geöffnet. Bitte wählen Sie einen Vorgang.</translation>
    </message>
    <message>
        <source>The DOS batch file &apos;#OpenBatName&apos; has been dragged onto Morvalinth. Please choose an operation.</source>
        <comment>AttemptToOpenBatFileText</comment>
        <translation>Die DOS-Stapeldatei „#OpenBatName“ wurde auf Morvalinth gezogen. Bitte wählen Sie einen Vorgang.</translation>
    </message>
    <message>
        <source>Choose one of the buttons below.</source>
        <comment>MntWndwSelectText</comment>
        <translation>Wählen Sie eine der Schaltflächen unten.</translation>
    </message>
    <message>
        <source>The game was not started: its drive C cannot be given to DOS.</source>
        <translation>Das Spiel wurde nicht gestartet: Sein Laufwerk C lässt sich in DOS nicht einbinden.</translation>
    </message>
    <message>
        <source>Click &apos;Finish&apos; to create the disk image (#CurrentDosbName runs its IMGMAKE command to make it).</source>
        <comment>ImgMakeNowText</comment>
        <translation>Klicken Sie auf „Fertigstellen“, um das Abbild zu erstellen (#CurrentDosbName führt dafür ihren IMGMAKE-Befehl aus).</translation>
    </message>
    <message>
        <source>Click &apos;Finish&apos; to create the disk image.</source>
        <comment>ImgMakeNowSelfText</comment>
        <translation>Klicken Sie auf „Fertigstellen“, um das Abbild zu erstellen.</translation>
    </message>
    <message>
        <source>Check this option if you don&apos;t want to create a disk image yet: &apos;Finish&apos; then runs IMGMAKE showing its help screen.</source>
        <comment>ImgMakeShowHelpSubtext</comment>
        <translation>Kreuzen Sie diese Option an, wenn Sie noch kein Abbild erstellen möchten: „Fertigstellen“ startet dann IMGMAKE mit seinem Hilfebildschirm.</translation>
    </message>
    <message>
        <source>Drive %1 gets only its first image: this DOSBox leaves a drive of several images empty when one of them has a path of %2 bytes or more, and the first one has %3.</source>
        <translation>Laufwerk %1 erhält nur sein erstes Abbild: Diese DOSBox lässt ein Laufwerk mit mehreren Abbildern leer, wenn eines davon einen Pfad von %2 Byte oder mehr hat, und das erste hat %3.</translation>
    </message>
    <message>
        <source>The image &quot;%2&quot; was left out of drive %1. This DOSBox leaves a drive of several images empty when one of them has a path of %3 bytes or more, and this one has %4.</source>
        <translation>Das Abbild „%2“ wurde bei Laufwerk %1 ausgelassen. Diese DOSBox lässt ein Laufwerk mit mehreren Abbildern leer, wenn eines davon einen Pfad von %3 Byte oder mehr hat, und dieses hat %4.</translation>
    </message>
    <message>
        <source>Drive %1 gets only the first of its %2 images: a drive command with all of them is too long for this DOSBox.</source>
        <translation>Laufwerk %1 erhält nur das erste seiner %2 Abbilder: Ein Laufwerksbefehl mit allen ist für diese DOSBox zu lang.</translation>
    </message>
    <message>
        <source>Drive %1 was not mounted: DOSBox-X shows a folder whose path holds a letter outside ASCII (here &quot;%2&quot;) as an empty drive. Choose a folder above it whose path has none (for drive C, a higher level) or rename the folder.</source>
        <translation>Laufwerk %1 wurde nicht eingebunden: DOSBox-X zeigt einen Ordner, dessen Pfad einen Buchstaben außerhalb von ASCII enthält (hier „%2“), als leeres Laufwerk. Wählen Sie einen Ordner darüber, dessen Pfad keinen enthält (für Laufwerk C eine höhere Ebene), oder benennen Sie den Ordner um.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, which holds &quot;%4&quot;, a place DOS must not be given.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ in dem Ordner, den sie einbindet, führt zu „%3“, der „%4“ enthält, einen Ort, den DOS nicht erhalten darf.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, the game&apos;s captures or key-mapper folder, which the run writes but which is none of its drives.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS „%2“ geben, den Aufnahme- oder Key-Mapper-Ordner des Spiels, in den der Start schreibt, der aber keines seiner Laufwerke ist.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, the game&apos;s captures or key-mapper folder, which the run writes but which is none of its drives. Remove the link, or choose that folder on one of the game&apos;s drive pages.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ in dem Ordner, den sie einbindet, führt zu „%3“, dem Aufnahme- oder Key-Mapper-Ordner des Spiels, in den der Start schreibt, der aber keines seiner Laufwerke ist. Entfernen Sie die Verknüpfung, oder wählen Sie diesen Ordner auf einer der Laufwerksseiten des Spiels.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to &quot;%3&quot;, which is none of the game&apos;s own folders or disk images, and no sandbox holds this run to keep DOS from the rest of your files. Remove the link, or choose that folder on one of the game&apos;s drive pages.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ in dem Ordner, den sie einbindet, führt zu „%3“, der keiner der eigenen Ordner oder Abbilder des Spiels ist, und dieser Start läuft in keiner Sandbox, die DOS von Ihren übrigen Dateien fernhielte. Entfernen Sie die Verknüpfung, oder wählen Sie diesen Ordner auf einer der Laufwerksseiten des Spiels.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS &quot;%2&quot;, which is none of the game&apos;s own folders or disk images. To give the game that folder or disk image, choose it on one of the game&apos;s drive pages.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS „%2“ geben, das keiner der eigenen Ordner oder Abbilder des Spiels ist. Um dem Spiel diesen Ordner oder dieses Abbild zu geben, wählen Sie es auf einer der Laufwerksseiten des Spiels.</translation>
    </message>
    <message>
        <source>Unit of the size</source>
        <comment>ImgMakeSizeUnitText</comment>
        <translation>Einheit der Größe</translation>
    </message>
    <message>
        <source>Drive %1 leaves out &quot;%2&quot; of its folder: the file holds no CD image, and a CD drive given one reads nothing.</source>
        <translation>Laufwerk %1 lässt „%2“ aus seinem Ordner aus: Die Datei enthält kein CD-Abbild, und ein CD-Laufwerk, dem sie gegeben wird, liest nichts.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS your home folder &quot;%2&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS Ihren persönlichen Ordner „%2“ geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to your home folder &quot;%3&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zu Ihrem persönlichen Ordner „%3“.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS Morvalinth&apos;s data folder &quot;%2&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS den Datenordner „%2“ von Morvalinth geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to Morvalinth&apos;s data folder &quot;%3&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zum Datenordner „%3“ von Morvalinth.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS a game&apos;s profile folder &quot;%2&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS den Profilordner „%2“ eines Spiels geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to a game&apos;s profile folder &quot;%3&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zum Profilordner „%3“ eines Spiels.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: it would give DOS the system file &quot;%2&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Sie würde DOS die Systemdatei „%2“ geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the link &quot;%2&quot; in the folder it mounts leads to the system file &quot;%3&quot;.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: Die Verknüpfung „%2“ im eingebundenen Ordner führt zur Systemdatei „%3“.</translation>
    </message>
    <message>
        <source>floppy image</source>
        <translation>Diskettenabbild</translation>
    </message>
    <message>
        <source>hard-disk image</source>
        <translation>Festplattenabbild</translation>
    </message>
    <message>
        <source>CD image</source>
        <translation>CD-Abbild</translation>
    </message>
    <message>
        <source>disk image</source>
        <translation>Abbild</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no plain file (it is missing, a link, a FIFO, a device or a folder), so it holds no %2. Name the image file itself.</source>
        <translation>„%1“ ist keine gewöhnliche Datei (sie fehlt, oder sie ist eine Verknüpfung, ein FIFO, ein Gerät oder ein Ordner), also enthält sie kein %2. Nennen Sie die Abbilddatei selbst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not named as a %2 is: the drive pages offer no file of its ending for that kind of drive. Name a %2 of that ending instead.</source>
        <translation>„%1“ ist nicht benannt, wie ein %2 benannt ist: Die Laufwerksseiten bieten für diese Art Laufwerk keine Datei dieser Endung an. Nennen Sie stattdessen ein %2 dieser Endung.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no %2, and an emulator given it would fail or hand DOS its bytes as a disk. Name a %2 instead.</source>
        <translation>„%1“ enthält kein %2, und ein Emulator, dem es gegeben würde, schlüge fehl oder gäbe DOS seine Bytes als Datenträger. Nennen Sie stattdessen ein %2.</translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names no track. Name the CD&apos;s image, or a cue sheet with its tracks.</source>
        <translation>Die Cue-Datei „%1“ nennt keine Spur. Nennen Sie das Abbild der CD oder eine Cue-Datei mit ihren Spuren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than any cue sheet (more than 1&#xa0;MiB), so it is not read as one. Name the CD&apos;s own cue sheet or image instead.</source>
        <translation>„%1“ ist größer als jede Cue-Datei (mehr als 1&#xa0;MiB) und wird darum nicht als eine gelesen. Nennen Sie stattdessen die eigene Cue-Datei oder das Abbild der CD.</translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, which does not lie in the sheet&apos;s own folder. A CD&apos;s tracks must lie beside its cue sheet and be named there by their names alone.</source>
        <translation>Die Cue-Datei „%1“ nennt die Spur „%2“, die nicht im Ordner der Cue-Datei selbst liegt. Die Spuren einer CD müssen neben ihrer Cue-Datei liegen und dort allein mit ihrem Namen genannt sein.</translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, which is no plain file beside it (it is missing, a link, a FIFO, a device or a folder). Put the track file itself beside the sheet.</source>
        <translation>Die Cue-Datei „%1“ nennt die Spur „%2“, die keine gewöhnliche Datei neben ihr ist (sie fehlt, oder sie ist eine Verknüpfung, ein FIFO, ein Gerät oder ein Ordner). Legen Sie die Spurdatei selbst neben die Cue-Datei.</translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, whose name is no CD track&apos;s (.bin, .img, .iso, .raw, .wav, .mp3, .ogg, .flac, .opus or .aiff). Name only the CD&apos;s own track files in the sheet.</source>
        <translation>Die Cue-Datei „%1“ nennt die Spur „%2“, deren Name nicht der einer CD-Spur ist (.bin, .img, .iso, .raw, .wav, .mp3, .ogg, .flac, .opus oder .aiff). Nennen Sie in der Cue-Datei nur die eigenen Spurdateien der CD.</translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot;, which holds no track of the kind its FILE line says: a BINARY track is whole sectors of 2352 bytes (2048 for MODE1/2048), an audio track begins as its sound file does. Name only the CD&apos;s own track files in the sheet.</source>
        <translation>Die Cue-Datei „%1“ nennt die Spur „%2“, die keine Spur der Art enthält, die ihre FILE-Zeile nennt: Eine BINARY-Spur besteht aus ganzen Sektoren von 2352 Bytes (2048 bei MODE1/2048), eine Tonspur beginnt, wie ihre Tondatei beginnt. Nennen Sie in der Cue-Datei nur die eigenen Spurdateien der CD.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: %2</translation>
    </message>
    <message>
        <source>Drive %1 leaves out &quot;%2&quot;, chosen on its drive page: %3 Untick it or choose another image there.</source>
        <translation>Laufwerk %1 lässt „%2“ aus, das auf seiner Laufwerksseite gewählt ist: %3 Entfernen Sie dort das Häkchen, oder wählen Sie dort ein anderes Abbild.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; choose it as the image of drive C or D on its drive page to give it to DOS.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: %2 ist für dieses Spiel nicht gewählt; wählen Sie es auf der Laufwerksseite von Laufwerk C oder D als dessen Abbild, um es DOS zu geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; tick it in the CD-ROM page&apos;s image list to give it to DOS.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: %2 ist für dieses Spiel nicht gewählt; setzen Sie in der Abbildliste der CD-ROM-Seite ein Häkchen davor, um es DOS zu geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; choose its folder on a CD-ROM page and tick it in the page&apos;s image list to give it to DOS.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: %2 ist für dieses Spiel nicht gewählt; wählen Sie seinen Ordner auf einer CD-ROM-Seite und setzen Sie in deren Abbildliste ein Häkchen davor, um es DOS zu geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; tick it in the floppy page&apos;s image list to give it to DOS.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: %2 ist für dieses Spiel nicht gewählt; setzen Sie in der Abbildliste der Diskettenseite ein Häkchen davor, um es DOS zu geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: %2 is not chosen for this game; choose its folder on the floppy page and tick it in the page&apos;s image list to give it to DOS.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: %2 ist für dieses Spiel nicht gewählt; wählen Sie seinen Ordner auf der Diskettenseite und setzen Sie in deren Abbildliste ein Häkchen davor, um es DOS zu geben.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; was left out of the run: the look through the folder &quot;%2&quot; for links was stopped, so where they lead is not known.</source>
        <translation>Die Zeile „%1“ wurde beim Start ausgelassen: die Durchsicht des Ordners „%2“ nach Verknüpfungen wurde abgebrochen, daher ist nicht bekannt, wohin sie führen.</translation>
    </message>
    <message>
        <source>the cue sheet &quot;%1&quot; names the track &quot;%2&quot; in a name not written in the system&apos;s character encoding (UTF-8), so the program cannot name the file to the system. Rename the track file and write its new name in the sheet.</source>
        <translation>Die Cue-Datei „%1“ nennt die Spur „%2“ mit einem Namen, der nicht in der Zeichenkodierung des Systems (UTF-8) geschrieben ist, daher kann das Programm die Datei dem System nicht nennen. Benennen Sie die Spurdatei um und schreiben Sie ihren neuen Namen in die Cue-Datei.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but DOS cannot show some characters of these lines: they were written as question marks.</source>
        <translation>„%1“ wurde geschrieben, doch einige Zeichen dieser Zeilen kann DOS nicht darstellen: Sie wurden als Fragezeichen geschrieben.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: the link &quot;%2&quot; in it leads to &quot;%3&quot;, a place DOS must not be given.</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Die Verknüpfung „%2“ darin führt zu „%3“, einem Ort, den DOS nicht erhalten darf.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds a game&apos;s profile folder &quot;%2&quot;, which DOS must not be given.</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Er ist der Profilordner „%2“ eines Spiels, liegt darin oder enthält ihn, und diesen darf DOS nicht erhalten.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds Morvalinth&apos;s data folder &quot;%2&quot;, which DOS must not be given.</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Er ist der Datenordner „%2“ von Morvalinth, liegt darin oder enthält ihn, und diesen darf DOS nicht erhalten.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds the emulator&apos;s settings folder &quot;%2&quot;, where a game could plant commands that every later start of the emulator runs.</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Er ist der Einstellungsordner „%2“ des Emulators, liegt darin oder enthält ihn, und dort könnte ein Spiel Befehle ablegen, die jeder spätere Start des Emulators ausführt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, where your programs keep their caches.</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Er ist „%2“, liegt darin oder enthält es, und dort legen Ihre Programme ihre Zwischenspeicher ab.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, which belongs to your desktop session (the display&apos;s key, the sound server&apos;s cookie or their sockets).</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Er ist „%2“, liegt darin oder enthält es, und das gehört zu Ihrer Desktop-Sitzung (der Schlüssel der Anzeige, das Cookie des Soundservers oder ihre Sockets).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, the memory your programs share.</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Er ist „%2“, liegt darin oder enthält es, und das ist der Speicher, den Ihre Programme gemeinsam nutzen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was not taken: it is, lies in or holds &quot;%2&quot;, a game&apos;s captures or key-mapper folder, which its runs write but which is none of its drives.</source>
        <translation>Der Ordner „%1“ wurde nicht übernommen: Er ist „%2“, liegt darin oder enthält es, und das ist der Aufnahme- oder Key-Mapper-Ordner eines Spiels, in den seine Starts schreiben, der aber keines seiner Laufwerke ist.</translation>
    </message>
    <message>
        <source>it holds a FAT32 file system, which this DOSBox cannot read (DOSBox-X can).</source>
        <translation>Es enthält ein FAT32-Dateisystem, das diese DOSBox nicht lesen kann (DOSBox-X kann es).</translation>
    </message>
    <message>
        <source>its size is no whole number of cylinders of 16 heads and 63 sectors, so this DOSBox cannot tell its geometry: give it with &quot;Set -size parameters…&quot; on that page, or use DOSBox-X.</source>
        <translation>Seine Größe ist keine ganze Zahl von Zylindern aus 16 Köpfen und 63 Sektoren, daher kann diese DOSBox seine Geometrie nicht erkennen: Geben Sie sie auf dieser Seite mit „Parameter für -size festlegen…“ an, oder verwenden Sie DOSBox-X.</translation>
    </message>
    <message>
        <source>The batch file &quot;#Path&quot; could not be written: #Reason</source>
        <comment>batchWriteFailedText</comment>
        <translation>Die Stapeldatei „#Path“ konnte nicht geschrieben werden: #Reason</translation>
    </message>
    <message>
        <source>No batch file was written: a DOS command cannot name the image &quot;#Path&quot;. Give it a name of the letters A to Z, digits and blanks to have one.</source>
        <comment>batchNameUnreachableText</comment>
        <translation>Es wurde keine Stapeldatei geschrieben: Ein DOS-Befehl kann das Abbild „#Path“ nicht nennen. Geben Sie ihm einen Namen aus den Buchstaben A bis Z, Ziffern und Leerzeichen, um eine zu erhalten.</translation>
    </message>
    <message>
        <source>The name may not be &quot;.&quot; or &quot;..&quot; and may hold no &quot;/&quot;, no double quote and no control characters.</source>
        <comment>imageNameInvalidText</comment>
        <translation>Der Name darf nicht „.“ oder „..“ sein und weder „/“ noch doppelte Anführungszeichen noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>its size is no whole number of cylinders of 16 heads and 63 sectors, so this DOSBox cannot tell its geometry: give it with -size in the line, or use DOSBox-X.</source>
        <translation>Seine Größe ist keine ganze Zahl von Zylindern aus 16 Köpfen und 63 Sektoren, daher kann diese DOSBox seine Geometrie nicht erkennen: Geben Sie sie in der Zeile mit -size an, oder verwenden Sie DOSBox-X.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; mounts no drive in this DOSBox, which refuses &quot;%2&quot;: %3</source>
        <translation>Die Zeile „%1“ bindet in diesem DOSBox kein Laufwerk ein, denn es weist „%2“ zurück: %3</translation>
    </message>
    <message>
        <source>The files &apos;#Path&apos; and &apos;#BatchPath&apos; already exist.</source>
        <comment>ImgMakeBothExistTitleText</comment>
        <translation>Die Dateien „#Path“ und „#BatchPath“ existieren bereits.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to delete both files before creating the new disk image and its batch file, or &apos;Cancel&apos; to enter a different name for the new files.</source>
        <comment>ImgMakeBothExistText</comment>
        <translation>Klicken Sie auf „OK“, um beide Dateien vor dem Anlegen des neuen Abbilds und seiner Stapeldatei zu löschen, oder auf „Abbrechen“, um einen anderen Namen für die neuen Dateien einzugeben.</translation>
    </message>
    <message>
        <source>#Emulator made no disk image &quot;#Path&quot;.</source>
        <comment>emulatorMadeNoImageText</comment>
        <translation>#Emulator hat kein Abbild „#Path“ angelegt.</translation>
    </message>
    <message>
        <source>Its IMGMAKE command makes none, and says nothing of it, when the path it is given for the image has #Limit bytes or more; a shorter name helps. The run may also have ended before IMGMAKE ran.</source>
        <comment>emulatorMadeNoImageReasonText</comment>
        <translation>Sein Befehl IMGMAKE legt keines an und sagt nichts davon, wenn der Pfad, den er für das Abbild bekommt, #Limit Bytes oder mehr hat; ein kürzerer Name hilft. Der Start kann auch geendet haben, bevor IMGMAKE lief.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <comment>imagePathTooLongText</comment>
        <translation>Der Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>The disk image&apos;s path is too long for the IMGMAKE command of #Emulator (#Bytes bytes as the run names it; it takes fewer than #Limit). Enter a shorter name.</source>
        <comment>imagePathTooLongForImgMakeText</comment>
        <translation>Der Pfad des Abbilds ist zu lang für den Befehl IMGMAKE von #Emulator (#Bytes Bytes, wie der Start ihn nennt; er nimmt weniger als #Limit). Geben Sie einen kürzeren Namen ein.</translation>
    </message>
    <message>
        <source>The line &quot;%1&quot; mounts no drive: &quot;%2&quot; does not exist.</source>
        <translation>Die Zeile „%1“ bindet kein Laufwerk ein: „%2“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>Networktexts</name>
    <message>
        <source>Edit Modem Listenport settings for #GameTitle:</source>
        <comment>GameListenpTitle</comment>
        <translation>Einstellungen des Modems (Listenport) für „#GameTitle“ bearbeiten:</translation>
    </message>
    <message>
        <source>Edit Nullmodem settings for #GameTitle:</source>
        <comment>GameNullmTitle</comment>
        <translation>Nullmodem-Einstellungen für „#GameTitle“ bearbeiten:</translation>
    </message>
    <message>
        <source>Edit #NetSerial settings…</source>
        <comment>NetworkEditBtnText</comment>
        <translation>Einstellungen von #NetSerial bearbeiten…</translation>
    </message>
    <message>
        <source>If you don&apos;t have access to admin privileges, enter a port &gt; 1023</source>
        <comment>Listenportsubtext</comment>
        <translation>Haben Sie keine Administratorrechte, geben Sie einen Port &gt; 1023 ein.</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <comment>ClearEntryText</comment>
        <translation>Eintrag leeren</translation>
    </message>
    <message>
        <source>To enable IPX network, tick the box below.</source>
        <comment>EnableipxTitleText</comment>
        <translation>Um das IPX-Netzwerk einzuschalten, kreuzen Sie das Feld unten an.</translation>
    </message>
    <message>
        <source>All of the IPX networking is managed through the internal IPXNET application, which is available only if IPX is enabled.</source>
        <comment>EnableipxSubtext</comment>
        <translation>Das gesamte IPX-Netzwerk wird über das interne Programm IPXNET verwaltet, das nur verfügbar ist, wenn IPX eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Re-check serial connections</source>
        <comment>RecheckDirectserialText</comment>
        <translation>Serielle Verbindungen erneut prüfen</translation>
    </message>
    <message>
        <source>Select serial connection:</source>
        <comment>SelSerConnectionText</comment>
        <translation>Serielle Verbindung wählen:</translation>
    </message>
    <message>
        <source>Also, check it again if you migrate to another computer.</source>
        <comment>DsCommentText2</comment>
        <translation>Prüfen Sie sie auch erneut, wenn Sie auf einen anderen Computer umziehen.</translation>
    </message>
    <message>
        <source>RX Delay:</source>
        <comment>RXDelayText</comment>
        <translation>RX-Verzögerung:</translation>
    </message>
    <message>
        <source>TX Delay:</source>
        <comment>TXDelayText</comment>
        <translation>TX-Verzögerung:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>PortText</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Use DTR</source>
        <comment>UseDtrText</comment>
        <translation>DTR verwenden</translation>
    </message>
    <message>
        <source>InhSocket</source>
        <comment>InhSocketText</comment>
        <translation>InhSocket</translation>
    </message>
    <message>
        <source>Transparent</source>
        <comment>TransparentText</comment>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Telnet</source>
        <comment>TelnetText</comment>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>OptionsText</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Act as server</source>
        <comment>NmActasServerText</comment>
        <translation>Als Server arbeiten</translation>
    </message>
    <message>
        <source>Client. Connect to server:</source>
        <comment>NmActasClientText</comment>
        <translation>Client. Mit Server verbinden:</translation>
    </message>
    <message>
        <source>IP or name of the computer you want to connect to.</source>
        <comment>ConnectSubtext</comment>
        <translation>IP-Adresse oder Name des Computers, mit dem Sie sich verbinden möchten.</translation>
    </message>
    <message>
        <source>#Device (not connected)</source>
        <comment>DsAbsentDeviceText</comment>
        <translation>#Device (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Please select a serial device for this port: without one, DOSBox would not use the port.</source>
        <comment>DsNoDeviceText</comment>
        <translation>Bitte wählen Sie ein serielles Gerät für diese Schnittstelle: Ohne eines würde DOSBox die Schnittstelle nicht verwenden.</translation>
    </message>
    <message>
        <source>Enable IPX</source>
        <comment>EnableipxText</comment>
        <translation>IPX einschalten</translation>
    </message>
    <message>
        <source>This computer</source>
        <comment>MeText</comment>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>If you connect serial devices not connected before, or connect them sometimes only, please check the real port connection again before starting the game.</source>
        <comment>DsCommentText1</comment>
        <translation>Wenn Sie serielle Geräte anschließen, die vorher nicht angeschlossen waren, oder Geräte nur zeitweise anschließen, prüfen Sie die Verbindung der echten Schnittstelle bitte vor dem Spielstart erneut.</translation>
    </message>
    <message>
        <source>Real port</source>
        <comment>RealPortText</comment>
        <translation>Echte Schnittstelle</translation>
    </message>
    <message>
        <source>A serial port of this computer, used by the game as its own</source>
        <comment>RealPortToolTipText</comment>
        <translation>Eine serielle Schnittstelle dieses Computers, die das Spiel als seine eigene verwendet</translation>
    </message>
    <message>
        <source>No real port connections will be used.</source>
        <comment>NoSerialUsedText</comment>
        <translation>Es werden keine Verbindungen echter Schnittstellen verwendet.</translation>
    </message>
    <message>
        <source>Nullmodem settings for &apos;#GameTitle&apos;</source>
        <comment>GameNullmWindowTitle</comment>
        <translation>Nullmodem-Einstellungen für „#GameTitle“</translation>
    </message>
</context>
<context>
    <name>OpenedRuns</name>
    <message>
        <source>DOSBox cannot take a path that holds %1:</source>
        <translation>DOSBox kann keinen Pfad annehmen, der %1 enthält:</translation>
    </message>
    <message>
        <source>The path is too long for this DOSBox (%1 bytes; it takes fewer than %2):</source>
        <translation>Der Pfad ist zu lang für diese DOSBox (%1 Bytes; sie nimmt weniger als %2):</translation>
    </message>
    <message>
        <source>The folder is no longer there.</source>
        <translation>Der Ordner ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The disk image is no longer there.</source>
        <translation>Das Abbild ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The program is no longer there.</source>
        <translation>Das Programm ist nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>PreferencesModul</name>
    <message>
        <source>This application seems not to be DOSBox!</source>
        <comment>NotDosbinaryText</comment>
        <translation>Dieses Programm scheint nicht DOSBox zu sein!</translation>
    </message>
    <message>
        <source>The DOSBox application previously selected can&apos;t be found.</source>
        <comment>PrevSelDbnotfndText</comment>
        <translation>Das zuvor gewählte DOSBox-Programm wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Older version of DOSBox!</source>
        <comment>Older1Text</comment>
        <translation>Ältere Version von DOSBox!</translation>
    </message>
    <message>
        <source>This is an older version of the DOSBOox application which maybe will not run properly with Morvalinth!</source>
        <comment>Older2Text</comment>
        <translation>Dies ist eine ältere Version des Programms DOSBox, die mit Morvalinth womöglich nicht richtig läuft!</translation>
    </message>
    <message>
        <source>Please update your DOSBox application.</source>
        <comment>Older3Text</comment>
        <translation>Bitte aktualisieren Sie Ihr DOSBox-Programm.</translation>
    </message>
    <message>
        <source>Can&apos;t find the DOSBox application!</source>
        <comment>CantFindDosbText</comment>
        <translation>Das Programm DOSBox wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Detected an older version of DOSBox Vadi Café</source>
        <comment>VadiWarnMsgTitle</comment>
        <translation>Eine ältere Version von DOSBox Vadi Café wurde erkannt</translation>
    </message>
    <message>
        <source>Please use a newer version of the DOSBox Vadi Café.</source>
        <comment>VadiWarnMsgText</comment>
        <translation>Bitte verwenden Sie eine neuere Version von DOSBox Vadi Café.</translation>
    </message>
    <message>
        <source>Close Console Window when DOSBox quits</source>
        <comment>PrefsCloseConsoleWndwText</comment>
        <translation>Konsolenfenster schließen, wenn DOSBox endet</translation>
    </message>
    <message>
        <source>Bring DOSBox to front</source>
        <comment>BringDbToFrontText</comment>
        <translation>DOSBox in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Version of this DOSBox: </source>
        <comment>DbVersionText</comment>
        <translation>Version dieser DOSBox: </translation>
    </message>
    <message>
        <source>Version not recognized for certain.</source>
        <comment>NotCheckedText</comment>
        <translation>Version nicht ganz sicher erkannt.</translation>
    </message>
    <message>
        <source>Version of DBGL: </source>
        <comment>DBGLversionText</comment>
        <translation>Version von DBGL: </translation>
    </message>
    <message>
        <source>Version of Boxer: </source>
        <comment>BoxerVersionText</comment>
        <translation>Version von Boxer: </translation>
    </message>
    <message>
        <source>DOSBoxLove:</source>
        <comment>DbLvVersionText</comment>
        <translation>DOSBoxLove:</translation>
    </message>
    <message>
        <source>Select the &apos;Captures&apos; folder</source>
        <comment>CapturesTitleText</comment>
        <translation>Den Ordner „Captures“ wählen</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <comment>PathToLongTitle</comment>
        <translation>Der Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>The path given can&apos;t be mounted in DOSBox because it&apos;s too long.</source>
        <comment>PathToLongText</comment>
        <translation>Der angegebene Pfad kann in DOSBox nicht eingebunden werden, weil er zu lang ist.</translation>
    </message>
    <message>
        <source>Save Captures of game &apos;#GameTitle&apos; to:</source>
        <comment>CaptFldrText</comment>
        <translation>Aufnahmen des Spiels „#GameTitle“ speichern in:</translation>
    </message>
    <message>
        <source>Select a folder where the movies and pictures created by the DOSBox application will be saved.</source>
        <comment>CapturesSubtext</comment>
        <translation>Wählen Sie einen Ordner, in dem die vom Programm DOSBox erstellten Videos und Bilder gespeichert werden.</translation>
    </message>
    <message>
        <source>DOSBox cannot use a folder whose name holds a double quote or a control character: &apos;#FldrName&apos;.</source>
        <comment>CapturesRefusedText</comment>
        <translation>DOSBox kann keinen Ordner verwenden, dessen Name ein doppeltes Anführungszeichen oder ein Steuerzeichen enthält: „#FldrName“.</translation>
    </message>
    <message>
        <source>Set captures folder…</source>
        <comment>SetCapturesFldrMenuText</comment>
        <translation>Aufnahmeordner festlegen…</translation>
    </message>
    <message>
        <source>Path to external DOSBox:</source>
        <comment>PathToExtDosboxText</comment>
        <translation>Pfad zur externen DOSBox:</translation>
    </message>
    <message>
        <source>Where the DOSBox application is located.</source>
        <comment>ExternalSubText</comment>
        <translation>Wo das Programm DOSBox liegt.</translation>
    </message>
    <message>
        <source>Select DOSBox application</source>
        <comment>SelDbText</comment>
        <translation>DOSBox-Programm wählen</translation>
    </message>
    <message>
        <source>Please quit current DOSBox session first in order to select a different DOSBox application.</source>
        <comment>PrefsQuitDbNowText</comment>
        <translation>Bitte beenden Sie zuerst die laufende DOSBox-Sitzung, um ein anderes DOSBox-Programm zu wählen.</translation>
    </message>
    <message>
        <source>Paths</source>
        <comment>PrefsTabPathText</comment>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>Base drive &apos;C:&apos;</source>
        <comment>PrefsTabBaseText</comment>
        <translation>Basislaufwerk „C:“</translation>
    </message>
    <message>
        <source>Base disk images folder:</source>
        <comment>BaseimgfldrText</comment>
        <translation>Basisordner für Abbilder:</translation>
    </message>
    <message>
        <source>Every time you add a disk image file, the file browser starts here.</source>
        <comment>ImgPathSubtext</comment>
        <translation>Jedes Mal, wenn Sie ein Abbild hinzufügen, beginnt die Dateiauswahl hier.</translation>
    </message>
    <message>
        <source>Select a base images folder</source>
        <comment>PrefsSelectimagefldrText</comment>
        <translation>Einen Basisordner für Abbilder wählen</translation>
    </message>
    <message>
        <source>Overlay drive:</source>
        <comment>DrvcOverlayText</comment>
        <translation>Overlay-Laufwerk:</translation>
    </message>
    <message>
        <source>Where the drive &apos;C:&apos; folder is located.</source>
        <comment>DrvcSubtext</comment>
        <translation>Wo der Ordner von Laufwerk „C:“ liegt.</translation>
    </message>
    <message>
        <source>Run DOSBox in localized languages (if DOSBox fails to run, remove it).</source>
        <comment>UseLangSubTextPrefs</comment>
        <translation>DOSBox in einer übersetzten Sprache starten (startet DOSBox nicht, entfernen Sie die Sprachdatei).</translation>
    </message>
    <message>
        <source>This file seems not to be a language file</source>
        <comment>Thisnotalngfile1text</comment>
        <translation>Diese Datei scheint keine Sprachdatei zu sein</translation>
    </message>
    <message>
        <source>The file name must end with &apos;*.lng&apos; to work properly with DOSBox.</source>
        <comment>Thisnotalngfile2text</comment>
        <translation>Damit die Datei mit DOSBox richtig funktioniert, muss ihr Name auf „*.lng“ enden.</translation>
    </message>
    <message>
        <source>Get the right file from the DOSBox homepage, please.</source>
        <comment>Thisnotalngfile3text</comment>
        <translation>Bitte holen Sie sich die richtige Datei von der Website von DOSBox.</translation>
    </message>
    <message>
        <source>Do you want to remove the Language file from this setting?</source>
        <comment>EjectLangFileDescrText</comment>
        <translation>Möchten Sie die Sprachdatei aus dieser Einstellung entfernen?</translation>
    </message>
    <message>
        <source>When game exits, exit DOSBox as well</source>
        <comment>QuitDbText</comment>
        <translation>Wenn das Spiel endet, auch DOSBox beenden</translation>
    </message>
    <message>
        <source>Open Console Window when DOSBox starts</source>
        <comment>PrefsTerminalLayerText</comment>
        <translation>Konsolenfenster öffnen, wenn DOSBox startet</translation>
    </message>
    <message>
        <source>Replies some DOSBox messages during current session.</source>
        <comment>PrefsTerminalSubtext</comment>
        <translation>Zeigt einige Meldungen von DOSBox während der laufenden Sitzung.</translation>
    </message>
    <message>
        <source>Run DOSBox in secure mode</source>
        <comment>PrefsSecureText</comment>
        <translation>DOSBox im sicheren Modus starten</translation>
    </message>
    <message>
        <source>Switches DOSBox to a more secure mode. When activated, the DOSBox internal commands MOUNT, IMGMOUNT and BOOT will not work.</source>
        <comment>PrefsSecureSubtext1</comment>
        <translation>Schaltet DOSBox in einen sichereren Modus. Ist er eingeschaltet, funktionieren die internen DOSBox-Befehle MOUNT, IMGMOUNT und BOOT nicht.</translation>
    </message>
    <message>
        <source>No administrator password is asked for on this system.</source>
        <comment>PrefsSecureSubtext2</comment>
        <translation>Auf diesem System wird kein Administratorpasswort abgefragt.</translation>
    </message>
    <message>
        <source>When starting DOSBox, minimize Morvalinth window</source>
        <comment>PrefsMinimizeText</comment>
        <translation>Beim Start von DOSBox das Fenster von Morvalinth minimieren</translation>
    </message>
    <message>
        <source>If Morvalinth Toolbox shall be mounted, mount as drive </source>
        <comment>MountToolbToDrive1Text</comment>
        <translation>Wird der Werkzeugkasten von Morvalinth eingebunden, dann als Laufwerk </translation>
    </message>
    <message>
        <source>Before activating DOSBox, wait</source>
        <comment>PrefsDelay1Text</comment>
        <translation>Vor dem Aktivieren von DOSBox warten:</translation>
    </message>
    <message>
        <source>If both Morvalinth and DOSBox get the Spinning wait cursor, please force quit DOSBox and increase this amount.</source>
        <comment>PrefsDelaySubtext1</comment>
        <translation>Zeigen Morvalinth und DOSBox beide den drehenden Wartezeiger, beenden Sie DOSBox bitte sofort und erhöhen Sie diesen Wert.</translation>
    </message>
    <message>
        <source>If Morvalinth and DOSBox stop responding when DOSBox starts, quit DOSBox and increase this amount.</source>
        <comment>PrefsDelaySubtext1</comment>
        <translation>Reagieren Morvalinth und DOSBox beim Start von DOSBox nicht mehr, beenden Sie DOSBox und erhöhen Sie diesen Wert.</translation>
    </message>
    <message>
        <source>The spinning wait cursor happens due to compiler reasons, if no delay is given.</source>
        <comment>PrefsDelaySubtext2</comment>
        <translation>Ohne Verzögerung erscheint der drehende Wartezeiger aus Gründen des Compilers.</translation>
    </message>
    <message>
        <source>Every time you add a new game, its keyboard layout will be set to the layout selected here.</source>
        <comment>PrefsKeybSubtext</comment>
        <translation>Jedes Mal, wenn Sie ein neues Spiel hinzufügen, erhält es die hier gewählte Tastaturbelegung.</translation>
    </message>
    <message>
        <source>Set all games to this keyboard layout</source>
        <comment>PrefsSetAllGmsToKbdText</comment>
        <translation>Alle Spiele auf diese Tastaturbelegung setzen</translation>
    </message>
    <message numerus="yes">
        <source>Set all #Count games to this keyboard layout?</source>
        <comment>PrefsSetAllGmsQuestionText</comment>
        <translation>
            <numerusform>#Count Spiel auf diese Tastaturbelegung setzen?</numerusform>
            <numerusform>Alle #Count Spiele auf diese Tastaturbelegung setzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The default layout &apos;#Layout&apos; is not offered by this DOSBox version. It is kept until you choose another.</source>
        <comment>PrefsKbdNotListedText</comment>
        <translation>Die Standardbelegung „#Layout“ wird von dieser DOSBox-Version nicht angeboten. Sie bleibt erhalten, bis Sie eine andere wählen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no DOSBox emulator this program can run: the emulator was not changed.</source>
        <comment>NotAnEmulatorText</comment>
        <translation>„%1“ ist kein DOSBox-Emulator, den dieses Programm starten kann: Der Emulator wurde nicht geändert.</translation>
    </message>
    <message>
        <source>You&apos;re running an older version of DOSBox now.</source>
        <comment>CheckKbdLayoutTitleText</comment>
        <translation>Sie verwenden jetzt eine ältere Version von DOSBox.</translation>
    </message>
    <message>
        <source>To make sure, whether this version of DOSBox also supports the current keyboard layout, please check keyboard layout again, by pressing the button &apos;#TbKeybText&apos;.</source>
        <comment>CheckKbdLayoutText</comment>
        <translation>Um sicherzugehen, dass diese Version von DOSBox auch die aktuelle Tastaturbelegung unterstützt, prüfen Sie die Tastaturbelegung bitte erneut mit der Schaltfläche „#TbKeybText“.</translation>
    </message>
    <message>
        <source>Using Boxer as DOSBox source</source>
        <comment>BoxerWarnMsgTitle</comment>
        <translation>Boxer als Quelle von DOSBox</translation>
    </message>
    <message>
        <source>This version of Boxer doesn&apos;t support external configurations. Please be warned that Boxer 1.0 and newer always use its own settings to run DOS games, but not the settings you&apos;ve set in Morvalinth. </source>
        <comment>BoxerWarnMsg1Text</comment>
        <translation>Diese Version von Boxer unterstützt keine externen Konfigurationen. Beachten Sie bitte, dass Boxer 1.0 und neuer DOS-Spiele immer mit seinen eigenen Einstellungen startet, nicht mit denen, die Sie in Morvalinth festgelegt haben. </translation>
    </message>
    <message>
        <source>To avoid this problem, please use DOSBox itself.</source>
        <comment>BoxerWarnMsg2Text</comment>
        <translation>Um dieses Problem zu vermeiden, verwenden Sie bitte DOSBox selbst.</translation>
    </message>
    <message>
        <source>If you&apos;re unsure about selecting a code page, just leave it unchanged.</source>
        <comment>PrefsCodepSubtext</comment>
        <translation>Wenn Sie bei der Wahl einer Codepage unsicher sind, lassen Sie sie einfach unverändert.</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>PrefsDelay2Text</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Select the folder where you want to save the DOSBox captures</source>
        <comment>CapturesPromptText</comment>
        <translation>Wählen Sie den Ordner, in dem Sie die Aufnahmen von DOSBox speichern möchten</translation>
    </message>
    <message>
        <source>DOSBox console</source>
        <comment>ConsoleTitle</comment>
        <translation>DOSBox-Konsole</translation>
    </message>
    <message>
        <source>Captures folder</source>
        <comment>CapturesWindowTitle</comment>
        <translation>Aufnahmeordner</translation>
    </message>
    <message>
        <source>Select the folder for drive C</source>
        <comment>SelectDrivecPromptText</comment>
        <translation>Den Ordner für Laufwerk C wählen</translation>
    </message>
    <message>
        <source>Select Language File (*.lng):</source>
        <comment>SelLangFileText</comment>
        <translation>Sprachdatei wählen (*.lng):</translation>
    </message>
    <message>
        <source>Remove language file</source>
        <comment>EjectLangFileTitleText</comment>
        <translation>Sprachdatei entfernen</translation>
    </message>
    <message>
        <source>The sandbox could not start &quot;%1&quot;, so its version could not be read: the emulator was not changed.</source>
        <comment>SandboxCannotStartText</comment>
        <translation>Die Sandbox konnte „%1“ nicht starten, daher ließ sich seine Version nicht lesen: Der Emulator wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The standard profile, the included games and the Toolbox programs are set too. Cancel in the preferences window does not undo it.</source>
        <comment>PrefsSetAllGmsDetailText</comment>
        <translation>Das Standardprofil, die enthaltenen Spiele und die Programme des Werkzeugkastens werden ebenfalls gesetzt. „Abbrechen“ im Einstellungsfenster macht das nicht rückgängig.</translation>
    </message>
    <message>
        <source>No emulator is chosen for now: the sandbox could not start what the search found (%1), so no version could be read. It is asked again at the next start, and in Preferences.</source>
        <comment>SandboxPassedOverText</comment>
        <translation>Zurzeit ist kein Emulator gewählt: Die Sandbox konnte nicht starten, was die Suche gefunden hat (%1), daher ließ sich keine Version lesen. Beim nächsten Start und in den Einstellungen wird erneut gefragt.</translation>
    </message>
    <message>
        <source>The sandbox could not start what was found (%1), so no version could be read: it is not listed among the emulators installed. It is asked again when Preferences opens next.</source>
        <comment>SandboxNotListedText</comment>
        <translation>Die Sandbox konnte nicht starten, was gefunden wurde (%1), daher ließ sich keine Version lesen: Es steht nicht unter den installierten Emulatoren. Beim nächsten Öffnen der Einstellungen wird erneut gefragt.</translation>
    </message>
    <message>
        <source>No emulator is chosen for now: what the search found (%1) did not tell its version in time, as happens on a busy computer. It is asked again at the next start, and in Preferences.</source>
        <comment>LateAnswerPassedOverText</comment>
        <translation>Zurzeit ist kein Emulator gewählt: Was die Suche gefunden hat (%1), hat seine Version nicht rechtzeitig genannt, wie es auf einem ausgelasteten Computer vorkommt. Beim nächsten Start und in den Einstellungen wird erneut gefragt.</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Keep a library of DOS games and play them in DOSBox.</source>
        <translation>Eine Sammlung von DOS-Spielen verwalten und sie in DOSBox spielen.</translation>
    </message>
    <message>
        <source>DOS programs, batch files, disk images or folders to open; a second start hands them to the copy that runs. A name that begins with &quot;-&quot; goes after &quot;--&quot;.</source>
        <translation>DOS-Programme, Stapeldateien, Abbilder oder Ordner, die geöffnet werden sollen; ein zweiter Start übergibt sie an das laufende Programm. Ein Name, der mit „-“ beginnt, folgt nach „--“.</translation>
    </message>
    <message>
        <source>See &quot;morvalinth --help&quot;.</source>
        <translation>Siehe „morvalinth --help“.</translation>
    </message>
    <message>
        <source>documents</source>
        <comment>the name of the program&apos;s arguments in its --help</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>These documents cannot be opened: they are named from the folder the program was started in, and that folder no longer exists. Open them by their full path, or start the program again from a folder that exists.</source>
        <translation>Diese Dokumente lassen sich nicht öffnen: Sie sind vom Ordner aus benannt, in dem das Programm gestartet wurde, und diesen Ordner gibt es nicht mehr. Öffnen Sie sie mit ihrem vollständigen Pfad, oder starten Sie das Programm erneut aus einem Ordner, den es gibt.</translation>
    </message>
    <message>
        <source>These documents cannot be opened: nothing bears their names. Check the names, and open them once more.</source>
        <translation>Diese Dokumente lassen sich nicht öffnen: Nichts trägt ihre Namen. Prüfen Sie die Namen, und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>These documents cannot be opened: they cannot be read, or they are neither a file nor a folder (a pipe or a device). Check them, and open them once more.</source>
        <translation>Diese Dokumente lassen sich nicht öffnen: Sie sind nicht lesbar, oder sie sind weder Datei noch Ordner (eine Pipe oder ein Gerät). Prüfen Sie sie, und öffnen Sie sie erneut.</translation>
    </message>
</context>
<context>
    <name>Quit</name>
    <message>
        <source>The folder is missing or cannot be written.</source>
        <translation>Der Ordner fehlt oder ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Not everything could be saved.</source>
        <translation>Nicht alles konnte gespeichert werden.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Don&apos;t quit</source>
        <translation>Nicht beenden</translation>
    </message>
</context>
<context>
    <name>RunCommands</name>
    <message>
        <source>The parameters of &quot;%1&quot; are longer than the %2 characters DOS hands a program: it gets only the first of them.</source>
        <translation>Die Parameter von „%1“ sind länger als die %2 Zeichen, die DOS einem Programm übergibt: Es erhält nur die ersten davon.</translation>
    </message>
    <message>
        <source>The parameters of &quot;%1&quot; hold a character that looks like a blank or shows nothing (%2), which DOS hands the program as other letters. Type a plain blank in its place, or take the character out.</source>
        <translation>Die Parameter von „%1“ enthalten ein Zeichen, das wie ein Leerzeichen aussieht oder nichts zeigt (%2), und DOS gibt es dem Programm als andere Buchstaben weiter. Tippen Sie an seiner Stelle ein gewöhnliches Leerzeichen, oder nehmen Sie das Zeichen heraus.</translation>
    </message>
</context>
<context>
    <name>RunDOSbWndwModule</name>
    <message>
        <source>Include &apos;#BaseDrivecName&apos; as hard disk drive C:</source>
        <comment>RunDosbCheckbCNameText</comment>
        <translation>„#BaseDrivecName“ als Festplattenlaufwerk C: einbinden</translation>
    </message>
    <message>
        <source>Run DOSBox Help…</source>
        <comment>RunDosbHelpMenuText</comment>
        <translation>DOSBox-Hilfe ausführen…</translation>
    </message>
    <message>
        <source>Mounts this folder as drive C: in plain DOSBox session.</source>
        <comment>RunDOSbSubtitle</comment>
        <translation>Bindet diesen Ordner in einer einfachen DOSBox-Sitzung als Laufwerk C: ein.</translation>
    </message>
    <message>
        <source>When DOSBox starts, also mount Morvalinth Toolbox</source>
        <comment>RunDbMntToolbText</comment>
        <translation>Beim Start von DOSBox auch den Morvalinth-Werkzeugkasten einbinden</translation>
    </message>
    <message>
        <source>Please select a graphics mode listed above to be used in this session.</source>
        <comment>RunDOSbSelectGraphicsModeText</comment>
        <translation>Bitte wählen Sie einen der oben aufgeführten Grafikmodi für diese Sitzung.</translation>
    </message>
    <message>
        <source>Run DOSBox internal Help command.</source>
        <comment>RunDosbHelpTitleText</comment>
        <translation>Den internen Hilfebefehl von DOSBox ausführen.</translation>
    </message>
    <message>
        <source>Show detailed DOSBox help</source>
        <comment>RunDosbHelpAllText</comment>
        <translation>Ausführliche Hilfe von DOSBox zeigen</translation>
    </message>
    <message>
        <source>Enabling this checkbox runs the &apos;Help /all&apos; command.</source>
        <comment>RunDosbHelpAllSubtext</comment>
        <translation>Wenn Sie dieses Feld ankreuzen, wird der Befehl „Help /all“ ausgeführt.</translation>
    </message>
    <message>
        <source>This window starts DOSBox along with its internal &apos;Help&apos; command.</source>
        <comment>RunDosbHelpDescrText</comment>
        <translation>Dieses Fenster startet DOSBox zusammen mit ihrem internen Befehl „Help“.</translation>
    </message>
    <message>
        <source>DOSBox help</source>
        <comment>RunDosbHelpWindowTitle</comment>
        <translation>DOSBox-Hilfe</translation>
    </message>
</context>
<context>
    <name>RunDisplay</name>
    <message>
        <source>Plain DOSBox shows its window only on an X display, and this Wayland session has none (Xwayland is not running: DISPLAY is not set). Without one DOSBox would run where you cannot see it. Turn Xwayland on for the session, or choose DOSBox Staging or DOSBox-X, which open their windows on Wayland itself.</source>
        <comment>NoXDisplayText</comment>
        <translation>Die einfache DOSBox zeigt ihr Fenster nur auf einem X-Display, und diese Wayland-Sitzung hat keines (Xwayland läuft nicht: DISPLAY ist nicht gesetzt). Ohne eines liefe DOSBox, wo Sie sie nicht sehen können. Schalten Sie Xwayland für die Sitzung ein, oder wählen Sie DOSBox Staging oder DOSBox-X, die ihre Fenster unter Wayland selbst öffnen.</translation>
    </message>
</context>
<context>
    <name>RunOutputs</name>
    <message>
        <source>What this run wrote was put in %1: %2</source>
        <translation>Was bei diesem Start geschrieben wurde, liegt jetzt in %1: %2</translation>
    </message>
    <message>
        <source>This run&apos;s key mapper file was saved as %1.</source>
        <translation>Die Key-Mapper-Datei dieses Starts wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>What this run wrote could not all be put in %1. It is kept in %2 and put there at the next try, when the program or another run starts.</source>
        <translation>Was bei diesem Start geschrieben wurde, konnte nicht ganz nach %1 gelegt werden. Es wird in %2 aufbewahrt und beim nächsten Versuch dorthin gelegt, wenn das Programm oder ein anderer Start beginnt.</translation>
    </message>
    <message>
        <source>The key mapper file %1 was saved by another run or changed while this run went on, and it stays as it is. This run&apos;s key mapper file was saved beside it as %2.</source>
        <translation>Die Key-Mapper-Datei %1 wurde von einem anderen Start gespeichert oder geändert, während dieser Start lief, und bleibt, wie sie ist. Die Key-Mapper-Datei dieses Starts wurde daneben als %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Sandbox</name>
    <message>
        <source>DOSBox was not started: a file it needs for this run could not be written.</source>
        <translation>DOSBox wurde nicht gestartet: Eine Datei, die sie bei diesem Start braucht, konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>DOSBox was not started: the sandbox that keeps it to the game&apos;s own folders could not be set up.</source>
        <translation>DOSBox wurde nicht gestartet: Die Sandbox, die sie auf die eigenen Ordner des Spiels beschränkt, konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>the process could not give up gaining privileges (%1)</source>
        <translation>der Prozess konnte nicht darauf verzichten, Rechte zu erlangen (%1)</translation>
    </message>
    <message>
        <source>the kernel refused the ruleset (%1)</source>
        <translation>der Kernel hat den Regelsatz abgelehnt (%1)</translation>
    </message>
    <message>
        <source>The kernel refused a new ruleset: %1</source>
        <translation>Der Kernel hat einen neuen Regelsatz abgelehnt: %1</translation>
    </message>
    <message>
        <source>The kernel refused the rule for &quot;%1&quot;: %2</source>
        <translation>Der Kernel hat die Regel für „%1“ abgelehnt: %2</translation>
    </message>
    <message>
        <source>This run shares the computer&apos;s network: the game&apos;s settings use IPX, a modem, a null modem or a network card.</source>
        <translation>Dieser Start nutzt das Netzwerk des Computers mit: Die Einstellungen des Spiels verwenden IPX, ein Modem, ein Nullmodem oder eine Netzwerkkarte.</translation>
    </message>
    <message>
        <source>No sandbox holds the runs of DOSBox on this computer: a game&apos;s own lines, its batch files and its programs can reach every file of yours. Install bubblewrap to give each run a file system of its own.</source>
        <translation>Auf diesem Computer schirmt keine Sandbox die Starts von DOSBox ab: Die eigenen Zeilen eines Spiels, seine Stapeldateien und seine Programme können jede Ihrer Dateien erreichen. Installieren Sie bubblewrap, um jedem Start ein eigenes Dateisystem zu geben.</translation>
    </message>
    <message>
        <source>The file is not a program.</source>
        <translation>Die Datei ist kein Programm.</translation>
    </message>
    <message>
        <source>The program it needs to run, &quot;%1&quot;, is missing.</source>
        <translation>Das Programm „%1“, das sie zum Laufen braucht, fehlt.</translation>
    </message>
    <message>
        <source>This run has a file system of its own: DOS finds there only the folders and disk images chosen on the game&apos;s drive pages, its profile folder and the files its settings name; the rest of your files are not there.</source>
        <translation>Dieser Start hat ein eigenes Dateisystem: DOS findet darin nur die Ordner und Abbilder, die auf den Laufwerksseiten des Spiels gewählt sind, seinen Profilordner und die Dateien, die seine Einstellungen nennen; Ihre übrigen Dateien sind dort nicht vorhanden.</translation>
    </message>
    <message>
        <source>This run is held by the kernel&apos;s ruleset (Landlock): DOS can reach only the folders and disk images chosen on the game&apos;s drive pages, its profile folder and the files its settings name. Install bubblewrap to give each run a file system of its own.</source>
        <translation>Dieser Start wird vom Regelsatz des Kernels (Landlock) abgeschirmt: DOS erreicht nur die Ordner und Abbilder, die auf den Laufwerksseiten des Spiels gewählt sind, seinen Profilordner und die Dateien, die seine Einstellungen nennen. Installieren Sie bubblewrap, um jedem Start ein eigenes Dateisystem zu geben.</translation>
    </message>
    <message>
        <source>This run has no sandbox: neither bubblewrap nor the kernel&apos;s Landlock can hold it on this computer, so only the program&apos;s check of the game&apos;s lines holds it. The check leaves out the game&apos;s own drive commands that reach beyond the folders and disk images chosen on its drive pages, and the drives whose folders hold a link that leads out of them, or to a system folder, an emulator&apos;s settings, the caches or the desktop session&apos;s files. What the game&apos;s programs do once they run it cannot see: they may change or delete anything on the game&apos;s drives and reach every file your account can.</source>
        <translation>Dieser Start hat keine Sandbox: Weder bubblewrap noch Landlock des Kernels können ihn auf diesem Computer abschirmen, daher schützt ihn nur die Prüfung der Zeilen des Spiels durch das Programm. Die Prüfung lässt die eigenen Laufwerksbefehle des Spiels aus, die über die auf seinen Laufwerksseiten gewählten Ordner und Abbilder hinausreichen, und die Laufwerke, deren Ordner eine Verknüpfung enthalten, die aus ihnen hinausführt oder zu einem Systemordner, den Einstellungen eines Emulators, den Zwischenspeichern oder den Dateien der Desktop-Sitzung. Was die Programme des Spiels tun, sobald sie laufen, kann sie nicht sehen: Sie können alles auf den Laufwerken des Spiels ändern oder löschen und jede Datei Ihres Kontos erreichen.</translation>
    </message>
    <message>
        <source>The serial port &quot;%1&quot; was not given to this run: it is no serial device of the computer (a device under /dev such as /dev/ttyS0 or /dev/ttyUSB0). Choose the port again in the game&apos;s serial settings.</source>
        <translation>Die serielle Schnittstelle „%1“ wurde diesem Start nicht gegeben: Sie ist kein serielles Gerät des Computers (ein Gerät unter /dev wie /dev/ttyS0 oder /dev/ttyUSB0). Wählen Sie die Schnittstelle in den seriellen Einstellungen des Spiels erneut.</translation>
    </message>
    <message>
        <source>The disk image &quot;%1&quot; was not given to this run: it is a link, and what it leads to was not chosen. Choose the image file itself on the game&apos;s drive page.</source>
        <translation>Das Abbild „%1“ wurde diesem Start nicht gegeben: Es ist eine Verknüpfung, und worauf sie zeigt, wurde nicht gewählt. Wählen Sie auf der Laufwerksseite des Spiels die Abbilddatei selbst.</translation>
    </message>
    <message>
        <source>The program is built for another kind of computer (another processor).</source>
        <translation>Das Programm ist für eine andere Art von Computer gebaut (einen anderen Prozessor).</translation>
    </message>
    <message>
        <source>This run is held by the kernel&apos;s ruleset (Landlock): DOS can reach only the folders and disk images chosen on the game&apos;s drive pages, its profile folder and the files its settings name. bubblewrap is installed, but this system does not let it make the user namespaces it needs to give each run a file system of its own.</source>
        <translation>Dieser Start wird vom Regelsatz des Kernels (Landlock) abgeschirmt: DOS erreicht nur die Ordner und Abbilder, die auf den Laufwerksseiten des Spiels gewählt sind, seinen Profilordner und die Dateien, die seine Einstellungen nennen. bubblewrap ist installiert, aber dieses System lässt es die Benutzer-Namensräume nicht anlegen, die es braucht, um jedem Start ein eigenes Dateisystem zu geben.</translation>
    </message>
    <message>
        <source>No sandbox holds the runs of DOSBox on this computer: a game&apos;s own lines, its batch files and its programs can reach every file of yours. bubblewrap is installed, but this system does not let it make the user namespaces it needs to give each run a file system of its own.</source>
        <translation>Auf diesem Computer schirmt keine Sandbox die Starts von DOSBox ab: Die eigenen Zeilen eines Spiels, seine Stapeldateien und seine Programme können jede Ihrer Dateien erreichen. bubblewrap ist installiert, aber dieses System lässt es die Benutzer-Namensräume nicht anlegen, die es braucht, um jedem Start ein eigenes Dateisystem zu geben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; that the setting %2 names is not there: DOSBox goes on without it, or stops at once.</source>
        <translation>Die Datei „%1“, die die Einstellung %2 nennt, ist nicht da: DOSBox läuft ohne sie weiter oder endet sofort.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>The disk did not take every byte.</source>
        <translation>Der Datenträger hat nicht jedes Byte angenommen.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>SaveGmsWndwModule</name>
    <message>
        <source>Do you want to delete this copy file of the Games List?</source>
        <comment>SaveGmsConfirmToDelTitleText</comment>
        <translation>Möchten Sie diese Kopie der Spieleliste löschen?</translation>
    </message>
    <message>
        <source>The file &apos;#ListboxText&apos; will be deleted now.</source>
        <comment>SaveGmsConfirmToDelDescrText</comment>
        <translation>Die Datei „#ListboxText“ wird jetzt gelöscht.</translation>
    </message>
    <message>
        <source>The Games List has been restored.</source>
        <comment>SaveGmsMsgText</comment>
        <translation>Die Spieleliste wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore the games list by selecting a previously saved copy below.</source>
        <comment>SaveGmsWndwTitleRestoreText</comment>
        <translation>Stellen Sie die Spieleliste wieder her, indem Sie unten eine zuvor gespeicherte Kopie wählen.</translation>
    </message>
    <message>
        <source>If something happens to your list of games and you&apos;ve used Morvalinth&apos;s feature to save a copy of it before, mark it in the bottom list and click the &apos;#SaveOrRestore&apos; to restore it. The games list and its copy as well is saved in the user&apos;s &apos;/Application Support/%1/Games List&apos; folder.</source>
        <comment>SaveGmsWndwDescrRestoreText</comment>
        <translation>Geschieht etwas mit Ihrer Spieleliste und haben Sie zuvor mit Morvalinth eine Kopie davon gespeichert, markieren Sie sie in der unteren Liste und klicken Sie auf „#SaveOrRestore“, um sie wiederherzustellen. Die Spieleliste und ihre Kopie werden im Ordner „/Application Support/%1/Games List“ des Benutzers gespeichert.</translation>
    </message>
    <message>
        <source>If something happens to your list of games and you&apos;ve used Morvalinth&apos;s feature to save a copy of it before, mark it in the bottom list and click the &apos;#SaveOrRestore&apos; to restore it. The games list and its copy as well are saved in the folder &apos;#DataFolder/Games List&apos;.</source>
        <comment>SaveGmsWndwDescrRestoreText</comment>
        <translation>Geschieht etwas mit Ihrer Spieleliste und haben Sie zuvor mit Morvalinth eine Kopie davon gespeichert, markieren Sie sie in der unteren Liste und klicken Sie auf „#SaveOrRestore“, um sie wiederherzustellen. Die Spieleliste und ihre Kopie werden im Ordner „#DataFolder/Games List“ gespeichert.</translation>
    </message>
    <message>
        <source>If you want to save a copy of your games list, click &apos;#SaveOrRestore&apos;. This list will be saved in the user&apos;s &apos;Application Support/%1/Games List&apos; folder near the original list.</source>
        <comment>SaveGmsWndwDescrSaveText</comment>
        <translation>Möchten Sie eine Kopie Ihrer Spieleliste speichern, klicken Sie auf „#SaveOrRestore“. Diese Liste wird im Ordner „Application Support/%1/Games List“ des Benutzers neben der ursprünglichen Liste gespeichert.</translation>
    </message>
    <message>
        <source>If you want to save a copy of your games list, click &apos;#SaveOrRestore&apos;. This list will be saved in the folder &apos;#DataFolder/Games List&apos; near the original list.</source>
        <comment>SaveGmsWndwDescrSaveText</comment>
        <translation>Möchten Sie eine Kopie Ihrer Spieleliste speichern, klicken Sie auf „#SaveOrRestore“. Diese Liste wird im Ordner „#DataFolder/Games List“ neben der ursprünglichen Liste gespeichert.</translation>
    </message>
    <message>
        <source>Current games list</source>
        <comment>SaveGmsWndwLbOrigText</comment>
        <translation>Aktuelle Spieleliste</translation>
    </message>
    <message>
        <source>Games list copy</source>
        <comment>SaveGmsWndwLbCopyText</comment>
        <translation>Kopie der Spieleliste</translation>
    </message>
    <message>
        <source>Delete the Games List copy currently selected…</source>
        <comment>SaveGmsWndwDelCopyText</comment>
        <translation>Die gewählte Kopie der Spieleliste löschen…</translation>
    </message>
    <message>
        <source>Morvalinth 7 list</source>
        <comment>SaveGms7Text</comment>
        <translation>Liste von Morvalinth 7</translation>
    </message>
    <message>
        <source>Click the button &apos;#SaveGmsTmBtnText&apos; below to see the Games List files in the file manager. Older versions of them are kept by your own backup tool: call up this folder there yourself.</source>
        <comment>SaveGmsTmDescrText</comment>
        <translation>Klicken Sie unten auf die Schaltfläche „#SaveGmsTmBtnText“, um die Dateien der Spieleliste im Dateimanager zu sehen. Ältere Fassungen davon bewahrt Ihr eigenes Sicherungsprogramm auf: Rufen Sie diesen Ordner dort selbst auf.</translation>
    </message>
    <message>
        <source>Show the Games List folder…</source>
        <comment>SaveGmsTmBtnText</comment>
        <translation>Ordner der Spieleliste zeigen…</translation>
    </message>
    <message>
        <source>Backups</source>
        <comment>SaveGmsTmText</comment>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Morvalinth 8.x/9.x list</source>
        <comment>SaveGms8Text</comment>
        <translation>Liste von Morvalinth 8.x/9.x</translation>
    </message>
    <message>
        <source>Version 7.x games list</source>
        <comment>SaveGmsWndwLb7Text</comment>
        <translation>Spieleliste der Version 7.x</translation>
    </message>
    <message>
        <source>Show the v7.x Games List file…</source>
        <comment>SaveGmsTmBtnPreviousText</comment>
        <translation>Datei der Spieleliste v7.x zeigen…</translation>
    </message>
    <message>
        <source>The folder and its files stay where they are.</source>
        <comment>ResetSettingsFldrRemoveSubtext</comment>
        <translation>Der Ordner und seine Dateien bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Save a games list copy beside the original games list.</source>
        <comment>SaveGmsWndwTitleSaveText</comment>
        <translation>Eine Kopie der Spieleliste neben der ursprünglichen Spieleliste speichern.</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>SaveGmsWndwLbCountsText</comment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>There is no copy of a Morvalinth 7 list to restore.</source>
        <comment>SaveGms7NoCopyText</comment>
        <translation>Es gibt keine Kopie einer Liste von Morvalinth 7 zum Wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>SerialChoices</name>
    <message>
        <source>Serial %1</source>
        <translation>Schnittstelle %1</translation>
    </message>
    <message>
        <source>Edit real port settings…</source>
        <translation>Einstellungen der echten Schnittstelle bearbeiten…</translation>
    </message>
    <message>
        <source>Edit Nullmodem settings…</source>
        <translation>Nullmodem-Einstellungen bearbeiten…</translation>
    </message>
</context>
<context>
    <name>SerialPortDialog</name>
    <message>
        <source>Serial%1: %2</source>
        <translation>Schnittstelle %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsLines</name>
    <message>
        <source>A value is too long for the file: a line of it may hold %1 bytes at most. The file was not written and stays as it was.</source>
        <translation>Ein Wert ist zu lang für die Datei: Eine Zeile darf höchstens %1 Bytes enthalten. Die Datei wurde nicht geschrieben und bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>ShowMntWndw</name>
    <message>
        <source>Mount Commands</source>
        <translation>Befehle zum Einbinden</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Morvalinth is already running. Only one copy can run at a time, so this one ends now.</source>
        <translation>Morvalinth läuft bereits. Es kann nur ein Exemplar gleichzeitig laufen, daher wird dieses jetzt beendet.</translation>
    </message>
</context>
<context>
    <name>SmallMsgWndw</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
</context>
<context>
    <name>Soundtexts</name>
    <message>
        <source>Game Blaster can only be emulated with DOSBox&#xa0;0.74 and newer.</source>
        <comment>SndGbWarnText</comment>
        <translation>Game Blaster lässt sich nur mit DOSBox&#xa0;0.74 und neuer emulieren.</translation>
    </message>
    <message>
        <source>The emulator has no Sound Blaster at base address %1; it gets %2.</source>
        <translation>Der Emulator hat keinen Sound Blaster an der Basisadresse %1; er erhält %2.</translation>
    </message>
    <message>
        <source>The emulator cannot run the GUS on DMA %1 with this machine and the Tandy sound on; it gets DMA %2.</source>
        <translation>Der Emulator kann die GUS mit diesem Rechner und eingeschaltetem Tandy-Sound nicht auf DMA %1 betreiben; sie erhält DMA %2.</translation>
    </message>
    <message>
        <source>The emulator cannot run the GUS on DMA %1 with this machine; it gets DMA %2.</source>
        <translation>Der Emulator kann die GUS mit diesem Rechner nicht auf DMA %1 betreiben; sie erhält DMA %2.</translation>
    </message>
    <message>
        <source>The emulator has only the Sound Blaster 16 on a PC-98 machine; it gets a Sound Blaster 16.</source>
        <translation>Der Emulator hat auf einem PC-98-Rechner nur den Sound Blaster 16; er erhält einen Sound Blaster 16.</translation>
    </message>
    <message>
        <source>The emulator cannot run the chosen sound devices at a mixer rate of %1&#xa0;Hz; it gets %2&#xa0;Hz.</source>
        <translation>Der Emulator kann die gewählten Soundgeräte nicht mit einer Mischpult-Abtastrate von %1&#xa0;Hz betreiben; er erhält %2&#xa0;Hz.</translation>
    </message>
    <message>
        <source>Executing GUS driver...</source>
        <translation>GUS-Treiber wird gestartet...</translation>
    </message>
    <message>
        <source>The emulator cannot run this game&apos;s sound devices below %1&#xa0;Hz: their filters need a higher mixer rate.</source>
        <translation>Der Emulator kann die Soundgeräte dieses Spiels nicht unter %1&#xa0;Hz betreiben: Ihre Filter brauchen eine höhere Abtastrate des Mischpults.</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>OtherSndCardsText</comment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Select Sound Blaster card to be emulated.</source>
        <comment>SndBlasterTitleText</comment>
        <translation>Zu emulierende Sound-Blaster-Karte wählen.</translation>
    </message>
    <message>
        <source>Set Sound Blaster to value &apos;#PrefsSndCard&apos;.</source>
        <comment>SndSetSndBlasterToText</comment>
        <translation>Sound Blaster auf den Wert „#PrefsSndCard“ setzen.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>NoneSbText</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Sound Blaster mixer modifies DOSBox mixer</source>
        <comment>SndBlasterMixerText</comment>
        <translation>SB-Mischpult wirkt auf das DOSBox-Mischpult</translation>
    </message>
    <message>
        <source>Use #SbPro</source>
        <comment>SndBlasterUseProText</comment>
        <translation>#SbPro verwenden</translation>
    </message>
    <message>
        <source>Sound Blaster base address</source>
        <comment>SndSetSbBaseAdrText</comment>
        <translation>Sound-Blaster-Basisadresse</translation>
    </message>
    <message>
        <source>IRQ and DMA settings</source>
        <comment>SndDmaTitleShortText</comment>
        <translation>IRQ- und DMA-Einstellungen</translation>
    </message>
    <message>
        <source>PC speaker sample rate…</source>
        <comment>SndSetPcSampleRateText</comment>
        <translation>Abtastrate des PC-Lautsprechers…</translation>
    </message>
    <message>
        <source>Reset Sound Blaster settings</source>
        <comment>ResetSbText</comment>
        <translation>Sound-Blaster-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Enable Gravis Ultrasound</source>
        <comment>EnableGusText</comment>
        <translation>Gravis Ultrasound einschalten</translation>
    </message>
    <message>
        <source>Gravis Ultrasound for &apos;#GameTitle&apos;</source>
        <comment>GusTitleText</comment>
        <translation>Gravis Ultrasound für „#GameTitle“</translation>
    </message>
    <message>
        <source>C:/ULTRASND (Drive C: folder)</source>
        <comment>GusUltradirLine1</comment>
        <translation>C:/ULTRASND (Ordner von Laufwerk C:)</translation>
    </message>
    <message>
        <source>T:/ULTRASND (Toolbox folder)</source>
        <comment>GusUltradirLine2</comment>
        <translation>T:/ULTRASND (Ordner des Werkzeugkastens)</translation>
    </message>
    <message>
        <source>DOSBox will start without the GUS driver: ULTRAMID.EXE is not in #Ultradir. Copy the GUS driver files into that folder, or choose the other ULTRASND folder.</source>
        <comment>GusDriverMissingText</comment>
        <translation>DOSBox startet ohne den GUS-Treiber: ULTRAMID.EXE liegt nicht in #Ultradir. Kopieren Sie die Dateien des GUS-Treibers in diesen Ordner oder wählen Sie den anderen ULTRASND-Ordner.</translation>
    </message>
    <message>
        <source>GUS base address</source>
        <comment>SndSetGusBaseAdrText</comment>
        <translation>Basisadresse der GUS</translation>
    </message>
    <message>
        <source>Set GUS sample rate</source>
        <comment>SndSetGusSamplerateText</comment>
        <translation>Abtastrate der GUS festlegen</translation>
    </message>
    <message>
        <source>Tandy Sound Card</source>
        <comment>TandySndText</comment>
        <translation>Tandy-Soundkarte</translation>
    </message>
    <message>
        <source>Set Tandy Sound to</source>
        <comment>TandySetToText</comment>
        <translation>Tandy-Sound setzen auf</translation>
    </message>
    <message>
        <source>For &apos;Auto&apos;, emulation is present only if #GraphicsModeMachineText is set to &apos;tandy&apos;.</source>
        <comment>TandySubtext</comment>
        <translation>Bei „Auto“ wird der Tandy-Sound nur emuliert, wenn #GraphicsModeMachineText auf „tandy“ gesetzt ist.</translation>
    </message>
    <message>
        <source>If you want to set a different sample rate for this rate setting, please de-activate &apos;#SetGlobalRateCheckbText&apos; in &apos;#TbSndMixerText&apos;.</source>
        <comment>PcSndGlobalrateSubtext</comment>
        <translation>Möchten Sie für diese Einstellung eine andere Abtastrate festlegen, schalten Sie bitte „#SetGlobalRateCheckbText“ in „#TbSndMixerText“ ab.</translation>
    </message>
    <message>
        <source>Global Sound Rate</source>
        <comment>SetGlobalRateCheckbText</comment>
        <translation>Gemeinsame Abtastrate</translation>
    </message>
    <message>
        <source>Mixer settings</source>
        <comment>TbSndMixerText</comment>
        <translation>Mischpult &gt; Weitere Einstellungen…</translation>
    </message>
    <message>
        <source>Set Tandy sample rate</source>
        <comment>SndSetTandysamplerateText</comment>
        <translation>Abtastrate von Tandy festlegen</translation>
    </message>
    <message>
        <source>Disney Sound</source>
        <comment>DisneyTitleText</comment>
        <translation>Disney Sound</translation>
    </message>
    <message>
        <source>Enable Disney Sound</source>
        <comment>DisneyText</comment>
        <translation>Disney Sound einschalten</translation>
    </message>
    <message>
        <source>Mostly capable with games supporting the Disney Sound System, also known as Covox Speech Thing.</source>
        <comment>DisneySubtext</comment>
        <translation>Meist geeignet für Spiele, die das Disney Sound System unterstützen, auch bekannt als Covox Speech Thing.</translation>
    </message>
    <message>
        <source>PC speaker settings</source>
        <comment>SndPcSpeakerText</comment>
        <translation>Einstellungen des PC-Lautsprechers</translation>
    </message>
    <message>
        <source>Below, select an OPL mode:</source>
        <comment>SndOpl73DescrText2</comment>
        <translation>Wählen Sie unten einen OPL-Modus:</translation>
    </message>
    <message>
        <source>Set OPL sample rate…</source>
        <comment>OplRateSetText</comment>
        <translation>Abtastrate von OPL festlegen…</translation>
    </message>
    <message>
        <source>Set loudness amount of selected sound output device.</source>
        <comment>MixerTitleText</comment>
        <translation>Lautstärke des gewählten Tonausgabegeräts festlegen.</translation>
    </message>
    <message>
        <source>These are the volume controls for the sound cards.</source>
        <comment>MixerDescr1Text</comment>
        <translation>Dies sind die Lautstärkeregler der Soundkarten.</translation>
    </message>
    <message>
        <source>Each one can be controlled separately. </source>
        <comment>MixerDescr2Text</comment>
        <translation>Jeder lässt sich getrennt einstellen. </translation>
    </message>
    <message>
        <source>Loudness modifier</source>
        <comment>MixerLoudnModifierText</comment>
        <translation>Lautstärke ändern</translation>
    </message>
    <message>
        <source>Left:</source>
        <comment>MixerLeftText</comment>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <comment>MixerRightText</comment>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Move both sliders simultaneously</source>
        <comment>MixerSimultanText</comment>
        <translation>Beide Schieberegler gemeinsam bewegen</translation>
    </message>
    <message>
        <source>Mute this sound source</source>
        <comment>MixerMuteThisText</comment>
        <translation>Diese Tonquelle stummschalten</translation>
    </message>
    <message>
        <source>Master Vol.</source>
        <comment>MixerMasterText</comment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>PC speaker</source>
        <comment>PcSpeakerText</comment>
        <translation>PC-Speaker</translation>
    </message>
    <message>
        <source>CD Audio</source>
        <comment>SndCdAudioText</comment>
        <translation>CD-Audio</translation>
    </message>
    <message>
        <source>Further Mixer settings</source>
        <comment>MixerSettingsTitleText</comment>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Mixer sample rate</source>
        <comment>MixerRateText</comment>
        <translation>Abtastrate des Mischpults</translation>
    </message>
    <message>
        <source>Reset loudness amount…</source>
        <comment>ResetLdnessAmntMenuText</comment>
        <translation>Lautstärke auf Standard setzen…</translation>
    </message>
    <message>
        <source>Select a MIDI output device:</source>
        <comment>MidiDeviceSubtext</comment>
        <translation>Wählen Sie ein MIDI-Ausgabegerät:</translation>
    </message>
    <message>
        <source>If you need some specialized configuration, enter a value here:</source>
        <comment>MidiConfigSubtext</comment>
        <translation>Brauchen Sie eine besondere Konfiguration, geben Sie hier einen Wert ein:</translation>
    </message>
    <message>
        <source>Midiconfig=</source>
        <comment>MidiConfigText</comment>
        <translation>Midiconfig=</translation>
    </message>
    <message>
        <source>Special configuration options for the device driver.</source>
        <comment>MidiConfigDescrtext1</comment>
        <translation>Besondere Konfigurationsoptionen für den Gerätetreiber.</translation>
    </message>
    <message>
        <source>This is usually the id of the device you want to use.</source>
        <comment>MidiConfigDescrtext2</comment>
        <translation>Meist ist dies die Kennung des Geräts, das Sie verwenden möchten.</translation>
    </message>
    <message>
        <source>When using a Roland MT-32 rev. 0 as MIDI output device, some games may require a delay in order to prevent &apos;buffer overflow&apos; issues. In that case, tick &apos;delaysysex&apos;</source>
        <comment>MidiDelaySubtext</comment>
        <translation>Mit einem Roland MT-32 Rev. 0 als MIDI-Ausgabegerät brauchen manche Spiele eine Verzögerung, um einen „buffer overflow“ zu vermeiden. Kreuzen Sie in diesem Fall „delaysysex“ an.</translation>
    </message>
    <message>
        <source>No MIDI stuff will be achieved.</source>
        <comment>SndMidiNoneText</comment>
        <translation>Es wird nichts über MIDI ausgegeben.</translation>
    </message>
    <message>
        <source>The MPU-401 uses the UART mode to send and receive MIDI data without modifying them.</source>
        <comment>SndMidiUartText</comment>
        <translation>Die MPU-401 sendet und empfängt MIDI-Daten im UART-Modus, ohne sie zu verändern.</translation>
    </message>
    <message>
        <source>In Intelligent mode, DOSBox acts as an 8-track sequencer and metronome, and offers other things required to fulfill MIDI stuff.</source>
        <comment>SndMidiIntelText</comment>
        <translation>Im Intelligent-Modus arbeitet DOSBox als Sequenzer mit 8 Spuren und Metronom und bietet weitere Funktionen, die MIDI braucht.</translation>
    </message>
    <message>
        <source>List MIDI devices within DOSBox</source>
        <comment>ListMidiDbText</comment>
        <translation>MIDI-Geräte in DOSBox auflisten</translation>
    </message>
    <message>
        <source>MIDI Device</source>
        <comment>MidiDeviceText</comment>
        <translation>MIDI-Gerät</translation>
    </message>
    <message>
        <source>DOSBox will count your connected MIDI devices now, ordered by number.</source>
        <comment>ListMidiPreText</comment>
        <translation>DOSBox zählt jetzt Ihre angeschlossenen MIDI-Geräte, nach Nummer geordnet.</translation>
    </message>
    <message>
        <source>When DOSBox runs the ListMIDI command, the resulting number listed on the left is the number which should be entered at &apos;Midiconfig&apos;.</source>
        <comment>ListMidiExplanationText</comment>
        <translation>Wenn DOSBox den Befehl ListMIDI ausführt, ist die links angezeigte Zahl diejenige, die bei „Midiconfig“ eingegeben werden sollte.</translation>
    </message>
    <message>
        <source>Start DOSBox to list MIDI devices now</source>
        <comment>ListMidiRunCmndText</comment>
        <translation>DOSBox jetzt starten, um die MIDI-Geräte aufzulisten</translation>
    </message>
    <message>
        <source>Select a sample rate.</source>
        <comment>SndSelectSamplerateTitel</comment>
        <translation>Eine Abtastrate wählen.</translation>
    </message>
    <message>
        <source>Select a sample rate for the #GusText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndSampleDescrText1</comment>
        <translation>Wählen Sie eine Abtastrate für die #GusText des Spieleintrags „#GameTitle“.</translation>
    </message>
    <message>
        <source>Select a value for the #RateText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndSampleDescrText11</comment>
        <translation>Wählen Sie einen Wert für die #RateText des Spieleintrags „#GameTitle“.</translation>
    </message>
    <message>
        <source>Check this, if you want to set the sound rates of all sound cards to this value.</source>
        <comment>PcSndRateSubtext</comment>
        <translation>Kreuzen Sie dies an, wenn Sie die Abtastraten aller Soundkarten auf diesen Wert setzen möchten.</translation>
    </message>
    <message>
        <source>Set all sound rates to the same value selected here</source>
        <comment>SetGlobalSndSubtext</comment>
        <translation>Alle Abtastraten auf den hier gewählten Wert setzen</translation>
    </message>
    <message>
        <source>Reset sample rate</source>
        <comment>ResetSamplerateText</comment>
        <translation>Abtastrate auf Standard setzen</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <comment>SamplerateSbText</comment>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>GUS sample rate</source>
        <comment>GusRateText</comment>
        <translation>Abtastrate der GUS</translation>
    </message>
    <message>
        <source>Tandy sample rate</source>
        <comment>TandyrateText</comment>
        <translation>Abtastrate von Tandy</translation>
    </message>
    <message>
        <source>PC Sample rate</source>
        <comment>PcRateText</comment>
        <translation>Abtastrate des PC-Lautsprechers</translation>
    </message>
    <message>
        <source>OPL Sample rate</source>
        <comment>OplRateText</comment>
        <translation>Abtastrate von OPL</translation>
    </message>
    <message>
        <source>Select a base address for the #GusText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndBaseDescrText1</comment>
        <translation>Wählen Sie eine Basisadresse für die #GusText des Spieleintrags „#GameTitle“.</translation>
    </message>
    <message>
        <source>Select a value for the #SbBaseTbText of game entry &apos;#GameTitle&apos;.</source>
        <comment>SndBaseDescrText11</comment>
        <translation>Wählen Sie einen Wert für die #SbBaseTbText des Spieleintrags „#GameTitle“.</translation>
    </message>
    <message>
        <source>Base address</source>
        <comment>SbBaseTbText</comment>
        <translation>Basisadresse</translation>
    </message>
    <message>
        <source>Sound Blaster settings</source>
        <comment>SndDmaSubtitleSblaster</comment>
        <translation>Einstellungen des Sound Blasters</translation>
    </message>
    <message>
        <source>Gravis Ultrasound settings</source>
        <comment>SndDmaSubtitleGUS</comment>
        <translation>Einstellungen der Gravis Ultrasound</translation>
    </message>
    <message>
        <source>Reset IRQ &amp;&amp; DMA settings</source>
        <comment>ResetDmaText</comment>
        <translation>IRQ- &amp;&amp; DMA-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>If you plan to use the Serial function (see Network settings), you should select another IRQ number, not 3 or 4.</source>
        <comment>Sndirqwarn34text</comment>
        <translation>Möchten Sie die serielle Funktion verwenden (siehe Netzwerkeinstellungen), sollten Sie eine andere IRQ-Nummer als 3 oder 4 wählen.</translation>
    </message>
    <message>
        <source>If you plan to use the IPX network function (see Network settings), you should select another IRQ number, not 11.</source>
        <comment>Sndirqwarn11text</comment>
        <translation>Möchten Sie die IPX-Netzwerkfunktion verwenden (siehe Netzwerkeinstellungen), sollten Sie eine andere IRQ-Nummer als 11 wählen.</translation>
    </message>
    <message>
        <source>No Sound</source>
        <comment>NosoundText</comment>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>Check this to enable silent mode (see also &apos;nosound&apos; in DOSBox configuration file), but sound is still emulated though.</source>
        <comment>NoSoundDescrText</comment>
        <translation>Kreuzen Sie dies an, um den stummen Modus einzuschalten (siehe auch „nosound“ in der DOSBox-Konfigurationsdatei); der Ton wird dennoch emuliert.</translation>
    </message>
    <message>
        <source>Reset Mixer settings</source>
        <comment>ResetMxrOtherSettingsText</comment>
        <translation>Einstellungen des Mischpults zurücksetzen</translation>
    </message>
    <message>
        <source>Sound Blaster card</source>
        <comment>SndSbcardText</comment>
        <translation>Sound-Blaster-Karte</translation>
    </message>
    <message>
        <source>Reset loudness amount of #PrefsMxrResetTextStr.</source>
        <comment>ResetLdnessAmntTitleText1</comment>
        <translation>Lautstärke von #PrefsMxrResetTextStr zurücksetzen.</translation>
    </message>
    <message>
        <source>Reset loudness amount of #PrefsMxrResetTextStr.</source>
        <comment>ResetLdnessAmntTitleText11</comment>
        <translation>Lautstärke von #PrefsMxrResetTextStr zurücksetzen.</translation>
    </message>
    <message>
        <source>All notes off</source>
        <comment>AllNotesOffText</comment>
        <translation>Alle Noten aus</translation>
    </message>
    <message>
        <source>Enable PC speaker emulation</source>
        <comment>SndPcSpeakerEnableText</comment>
        <translation>Emulation des PC-Lautsprechers einschalten</translation>
    </message>
    <message>
        <source>Below, select an OPL emulation:</source>
        <comment>SndOpl73DescrText1</comment>
        <translation>Wählen Sie unten eine OPL-Emulation:</translation>
    </message>
    <message>
        <source>Below, select the type of MPU-401 to be emulated:</source>
        <comment>MpuSubtext</comment>
        <translation>Wählen Sie unten den zu emulierenden Typ der MPU-401:</translation>
    </message>
    <message>
        <source>Reset sample rate of Tandy as well</source>
        <comment>TandyResetAlsoRateText</comment>
        <translation>Auch die Abtastrate von Tandy zurücksetzen</translation>
    </message>
    <message>
        <source>Reset sample rate of GUS as well</source>
        <comment>GusResetAlsoRateText</comment>
        <translation>Auch die Abtastrate der GUS zurücksetzen</translation>
    </message>
    <message>
        <source>Reset volume amount of all devices at once</source>
        <comment>ResetLdnessAllText</comment>
        <translation>Lautstärke aller Geräte auf einmal zurücksetzen</translation>
    </message>
    <message>
        <source>The emulator has no Gravis UltraSound on the %1 machine; the game runs without one.</source>
        <translation>Der Emulator hat auf dem Rechner %1 keine Gravis UltraSound; das Spiel läuft ohne.</translation>
    </message>
    <message>
        <source>The emulator&apos;s %1 machine has no IRQ %2 for the Sound Blaster; it gets IRQ %3.</source>
        <translation>Der Rechner %1 des Emulators hat keinen IRQ %2 für den Sound Blaster; er erhält IRQ %3.</translation>
    </message>
    <message>
        <source>The Game Blaster has no Sound Blaster channel, so the run does not get this level.</source>
        <translation>Der Game Blaster hat keinen Sound-Blaster-Kanal, daher erhält der Start diesen Pegel nicht.</translation>
    </message>
    <message>
        <source>No Sound Blaster is chosen, so the run does not get this level.</source>
        <translation>Es ist kein Sound Blaster gewählt, daher erhält der Start diesen Pegel nicht.</translation>
    </message>
    <message>
        <source>The chosen sound devices have no FM or CMS chips, so the run does not get this level.</source>
        <translation>Die gewählten Soundgeräte haben keine FM- oder CMS-Chips, daher erhält der Start diesen Pegel nicht.</translation>
    </message>
    <message>
        <source>The emulator has no Gravis UltraSound on the %1 machine, so the run does not get this level.</source>
        <translation>Der Emulator hat auf dem Rechner %1 keine Gravis UltraSound, daher erhält der Start diesen Pegel nicht.</translation>
    </message>
    <message>
        <source>The GUS is switched off, so the run does not get this level.</source>
        <translation>Die GUS ist abgeschaltet, daher erhält der Start diesen Pegel nicht.</translation>
    </message>
    <message>
        <source>The PC speaker is switched off, so the run does not get this level.</source>
        <translation>Der PC-Lautsprecher ist abgeschaltet, daher erhält der Start diesen Pegel nicht.</translation>
    </message>
    <message>
        <source>The game mounts no CD image, so the run does not get this level.</source>
        <translation>Das Spiel bindet kein CD-Abbild ein, daher erhält der Start diesen Pegel nicht.</translation>
    </message>
    <message>
        <source>This DOSBox version sets this sample rate itself.</source>
        <comment>SndRateSetItselfText</comment>
        <translation>Diese DOSBox-Version setzt diese Abtastrate selbst.</translation>
    </message>
    <message>
        <source>This game uses one sample rate for every device.</source>
        <comment>SndOneRateForAllText</comment>
        <translation>Dieses Spiel verwendet für alle Geräte dieselbe Abtastrate.</translation>
    </message>
    <message>
        <source>Choices in grey are not offered by this DOSBox version; DualOpl2 goes with OPL2, OPL3Gold with OPL3.</source>
        <comment>SndOplGreyText</comment>
        <translation>Grau dargestellte Wahlmöglichkeiten bietet diese DOSBox-Version nicht an; DualOpl2 gehört zu OPL2, OPL3Gold zu OPL3.</translation>
    </message>
    <message>
        <source>On the PC-98 machine DOSBox-X emulates the Sound Blaster 16 only.</source>
        <comment>SndPc98OnlySb16Text</comment>
        <translation>Auf dem PC-98-Rechner emuliert DOSBox-X nur den Sound Blaster 16.</translation>
    </message>
    <message>
        <source>MIDI devices</source>
        <comment>ListMidiWndwTitle</comment>
        <translation>MIDI-Geräte</translation>
    </message>
    <message>
        <source>Base address</source>
        <comment>SndSelectBaseAdressTitle</comment>
        <translation>Basisadresse</translation>
    </message>
</context>
<context>
    <name>SpecialFolders</name>
    <message>
        <source>A file stands where this folder belongs.</source>
        <translation>An der Stelle dieses Ordners liegt eine Datei.</translation>
    </message>
    <message>
        <source>The name of this folder, as %1 gives it, is not written in the system&apos;s character encoding (UTF-8): the program cannot name it to the system, and would make another folder instead. Rename the folder, or name another one in %1.</source>
        <translation>Der Name dieses Ordners, wie %1 ihn angibt, ist nicht in der Zeichenkodierung des Systems (UTF-8) geschrieben: Das Programm kann ihn dem System nicht nennen und würde stattdessen einen anderen Ordner anlegen. Benennen Sie den Ordner um, oder nennen Sie in %1 einen anderen.</translation>
    </message>
    <message>
        <source>This folder, or the folder that holds it, belongs to another account, which could change what the program keeps in it. Choose a folder of your own for the program&apos;s data.</source>
        <translation>Dieser Ordner oder der Ordner, der ihn enthält, gehört einem anderen Konto, das ändern könnte, was das Programm darin ablegt. Wählen Sie einen eigenen Ordner für die Daten des Programms.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Morvalinth cannot write in its data folder.</source>
        <translation>Morvalinth kann nicht in seinen Datenordner schreiben.</translation>
    </message>
    <message>
        <source>Morvalinth cannot create its data folder.</source>
        <translation>Morvalinth kann seinen Datenordner nicht anlegen.</translation>
    </message>
    <message>
        <source>A save was cut short just before its new file took the place of the old one. The new file is complete and holds the changes of that save. Use it in place of the old file?</source>
        <translation>Ein Speichervorgang wurde unterbrochen, kurz bevor seine neue Datei an die Stelle der alten trat. Die neue Datei ist vollständig und enthält die Änderungen dieses Speichervorgangs. Soll sie statt der alten Datei verwendet werden?</translation>
    </message>
    <message>
        <source>Use the New File</source>
        <translation>Neue Datei verwenden</translation>
    </message>
    <message>
        <source>Keep the Old File</source>
        <translation>Alte Datei behalten</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one.</source>
        <translation>Die neue Datei konnte nicht an die Stelle der alten treten.</translation>
    </message>
    <message>
        <source>A save was cut short before it ended. Its unfinished copies were removed; the files themselves are as they were saved last.</source>
        <translation>Ein Speichervorgang wurde vor seinem Ende unterbrochen. Seine unfertigen Kopien wurden entfernt; die Dateien selbst sind so, wie sie zuletzt gespeichert wurden.</translation>
    </message>
    <message>
        <source>A save was cut short before it ended. Its unfinished copies could not be removed.</source>
        <translation>Ein Speichervorgang wurde vor seinem Ende unterbrochen. Seine unfertigen Kopien konnten nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>StartupFiles</name>
    <message>
        <source>The games list could not be read completely, so it has been restored from its backup copy.</source>
        <translation>Die Spieleliste konnte nicht vollständig gelesen werden, daher wurde sie aus ihrer Sicherungskopie wiederhergestellt.</translation>
    </message>
    <message>
        <source>The damaged list has been kept as &quot;%1&quot;.</source>
        <translation>Die beschädigte Liste wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>It has been restored from the copy &quot;%1&quot;.</source>
        <translation>Sie wurde aus der Kopie „%1“ wiederhergestellt.</translation>
    </message>
    <message>
        <source>The games list could not be read completely, and none of its backup copies could be read whole either. The list and its copies are left as they are.</source>
        <translation>Die Spieleliste konnte nicht vollständig gelesen werden, und auch keine ihrer Sicherungskopien ließ sich vollständig lesen. Die Liste und ihre Kopien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Backup copies that could not be read whole:</source>
        <translation>Sicherungskopien, die sich nicht vollständig lesen ließen:</translation>
    </message>
    <message>
        <source>These files exist but cannot be read. They are left as they are and are not saved over, so changes made to what they hold are not kept until they can be read again.</source>
        <translation>Diese Dateien existieren, können aber nicht gelesen werden. Sie bleiben, wie sie sind, und werden nicht überschrieben; Änderungen an ihrem Inhalt werden daher nicht behalten, bis sie wieder lesbar sind.</translation>
    </message>
    <message>
        <source>Part of this settings file could not be read. The values it could not give keep their standard values.</source>
        <translation>Ein Teil dieser Einstellungsdatei konnte nicht gelesen werden. Die Werte, die sie nicht liefern konnte, behalten ihre Standardwerte.</translation>
    </message>
    <message>
        <source>The file ends after line %1.</source>
        <translation>Die Datei endet nach Zeile %1.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1.</source>
        <translation>Das Lesen endete bei Zeile %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <translation>Die Datei, wie sie war, wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be kept aside, so it is not saved over.</source>
        <translation>Sie konnte nicht beiseitegelegt werden, daher wird sie nicht überschrieben.</translation>
    </message>
    <message>
        <source>These settings were saved by a newer version of Morvalinth. This version does not read them and will not save over them, so changes made to them now are not kept.</source>
        <translation>Diese Einstellungen wurden von einer neueren Version von Morvalinth gespeichert. Diese Version liest sie nicht und überschreibt sie nicht; Änderungen, die Sie jetzt daran vornehmen, werden daher nicht behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) should hold a number: line(s) %1.</source>
        <translation>
            <numerusform>%n Zeile sollte eine Zahl enthalten: Zeile %1.</numerusform>
            <numerusform>%n Zeilen sollten eine Zahl enthalten: Zeilen %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The games list could not be read completely. Its backup copy is shown, but the damaged list could not be kept aside, so nothing is saved over it in this session.</source>
        <translation>Die Spieleliste konnte nicht vollständig gelesen werden. Ihre Sicherungskopie wird angezeigt, aber die beschädigte Liste konnte nicht beiseitegelegt werden, daher wird in dieser Sitzung nichts über sie gespeichert.</translation>
    </message>
    <message>
        <source>The copy shown is &quot;%1&quot;.</source>
        <translation>Angezeigt wird die Kopie „%1“.</translation>
    </message>
    <message>
        <source>The damaged list could not be kept aside: %1</source>
        <translation>Die beschädigte Liste konnte nicht beiseitegelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>StartvorgangModul</name>
    <message>
        <source>Morvalinth startup process</source>
        <comment>MvStartVorgangTitleText</comment>
        <translation>Startvorgang von Morvalinth</translation>
    </message>
    <message>
        <source>Special folders check</source>
        <comment>MvStartVorgang0Text</comment>
        <translation>Besondere Ordner werden geprüft</translation>
    </message>
    <message>
        <source>Set Games List array</source>
        <comment>MvStartVorgang1Text</comment>
        <translation>Feld der Spieleliste wird angelegt</translation>
    </message>
    <message>
        <source>Looking for Preferences</source>
        <comment>MvStartVorgang20Text</comment>
        <translation>Einstellungen werden gesucht</translation>
    </message>
    <message>
        <source>Attempt to read preferences</source>
        <comment>MvStartVorgang30Text</comment>
        <translation>Einstellungen werden gelesen</translation>
    </message>
    <message>
        <source>Looking for DOS settings</source>
        <comment>MvStartVorgang40Text</comment>
        <translation>DOS-Einstellungen werden gesucht</translation>
    </message>
    <message>
        <source>Attempt to read DOS settings</source>
        <comment>MvStartVorgang50Text</comment>
        <translation>DOS-Einstellungen werden gelesen</translation>
    </message>
    <message>
        <source>Fix path to games</source>
        <comment>MvStartVorgang51Text</comment>
        <translation>Pfad zu den Spielen wird repariert</translation>
    </message>
    <message>
        <source>Set Display default values</source>
        <comment>MvStartVorgang60Text</comment>
        <translation>Standardwerte der Anzeige werden gesetzt</translation>
    </message>
    <message>
        <source>Set drive default values</source>
        <comment>MvStartVorgang61Text</comment>
        <translation>Standardwerte der Laufwerke werden gesetzt</translation>
    </message>
    <message>
        <source>Set drive cylinder default values</source>
        <comment>MvStartVorgang62Text</comment>
        <translation>Standardwerte der Laufwerkszylinder werden gesetzt</translation>
    </message>
    <message>
        <source>Set CPU default values</source>
        <comment>MvStartVorgang63Text</comment>
        <translation>Standardwerte der CPU werden gesetzt</translation>
    </message>
    <message>
        <source>Set Memory default values</source>
        <comment>MvStartVorgang64Text</comment>
        <translation>Standardwerte des Speichers werden gesetzt</translation>
    </message>
    <message>
        <source>Set Sound default values</source>
        <comment>MvStartVorgang65Text</comment>
        <translation>Standardwerte des Sounds werden gesetzt</translation>
    </message>
    <message>
        <source>Set MIDI default values</source>
        <comment>MvStartVorgang66Text</comment>
        <translation>Standardwerte von MIDI werden gesetzt</translation>
    </message>
    <message>
        <source>Set Input Devices default values</source>
        <comment>MvStartVorgang67Text</comment>
        <translation>Standardwerte der Eingabegeräte werden gesetzt</translation>
    </message>
    <message>
        <source>Set Network default values</source>
        <comment>MvStartVorgang68Text</comment>
        <translation>Standardwerte des Netzwerks werden gesetzt</translation>
    </message>
    <message>
        <source>Set other default values</source>
        <comment>MvStartVorgang69Text</comment>
        <translation>Weitere Standardwerte werden gesetzt</translation>
    </message>
    <message>
        <source>Checking base drive C: name</source>
        <comment>MvStartVorgang70Text</comment>
        <translation>Name des Basislaufwerks C: wird geprüft</translation>
    </message>
    <message>
        <source>Counting and removing too many slashes from paths</source>
        <comment>MvStartVorgang71Text</comment>
        <translation>Überzählige Schrägstriche in Pfaden werden gezählt und entfernt</translation>
    </message>
    <message>
        <source>Read path to Morvalinth application</source>
        <comment>MvStartVorgang80Text</comment>
        <translation>Pfad zum Programm Morvalinth wird gelesen</translation>
    </message>
    <message>
        <source>Check for toolbox app settings</source>
        <comment>MvStartVorgang90Text</comment>
        <translation>Einstellungen der Werkzeugkasten-Programme werden gesucht</translation>
    </message>
    <message>
        <source>Attempt to read toolbox application settings</source>
        <comment>MvStartVorgang91Text</comment>
        <translation>Einstellungen der Werkzeugkasten-Programme werden gelesen</translation>
    </message>
    <message>
        <source>Checking Mixer maximal value</source>
        <comment>MvStartVorgang92Text</comment>
        <translation>Höchstwert des Mischpults wird geprüft</translation>
    </message>
    <message>
        <source>Checking MIDI values</source>
        <comment>MvStartVorgang93Text</comment>
        <translation>MIDI-Werte werden geprüft</translation>
    </message>
    <message>
        <source>Check for toolbox games settings</source>
        <comment>MvStartVorgang100Text</comment>
        <translation>Einstellungen der Werkzeugkasten-Spiele werden gesucht</translation>
    </message>
    <message>
        <source>Set toolbox games settings</source>
        <comment>MvStartVorgang101Text</comment>
        <translation>Einstellungen der Werkzeugkasten-Spiele werden gesetzt</translation>
    </message>
    <message>
        <source>Attempt to read toolbox games settings</source>
        <comment>MvStartVorgang103Text</comment>
        <translation>Einstellungen der Werkzeugkasten-Spiele werden gelesen</translation>
    </message>
    <message>
        <source>Set drive paths to the toolbox entries</source>
        <comment>MvStartVorgang105Text</comment>
        <translation>Laufwerkspfade der Werkzeugkasten-Einträge werden gesetzt</translation>
    </message>
    <message>
        <source>Checking game information content</source>
        <comment>MvStartVorgang106Text</comment>
        <translation>Inhalt der Spielinformationen wird geprüft</translation>
    </message>
    <message>
        <source>Checking Captures folder settings</source>
        <comment>MvStartVorgang109Text</comment>
        <translation>Einstellungen des Aufnahmeordners werden geprüft</translation>
    </message>
    <message>
        <source>Checking DOS Machine settings</source>
        <comment>MvStartVorgang110Text</comment>
        <translation>Einstellungen des DOS-Rechners werden geprüft</translation>
    </message>
    <message>
        <source>Checking DOS keyboard settings</source>
        <comment>MvStartVorgang111Text</comment>
        <translation>DOS-Tastatureinstellungen werden geprüft</translation>
    </message>
    <message>
        <source>Setting Mouse Sensitivity</source>
        <comment>MvStartVorgang120Text</comment>
        <translation>Mausempfindlichkeit wird gesetzt</translation>
    </message>
    <message>
        <source>Filling code pages for the keyboard setting</source>
        <comment>MvStartVorgang121Text</comment>
        <translation>Codepages für die Tastatureinstellung werden eingetragen</translation>
    </message>
    <message>
        <source>Checking serial ports</source>
        <comment>MvStartVorgang124Text</comment>
        <translation>Serielle Schnittstellen werden geprüft</translation>
    </message>
    <message>
        <source>Checking DOSBox application package</source>
        <comment>MvStartVorgang125Text</comment>
        <translation>DOSBox-Programmpaket wird geprüft</translation>
    </message>
    <message>
        <source>Reading DOSBox version</source>
        <comment>MvStartVorgang126Text</comment>
        <translation>DOSBox-Version wird gelesen</translation>
    </message>
    <message>
        <source>Looking for DOSBox application</source>
        <comment>MvStartVorgang127Text</comment>
        <translation>DOSBox-Programm wird gesucht</translation>
    </message>
    <message>
        <source>Looking for DOSBox ports</source>
        <comment>MvStartVorgang128Text</comment>
        <translation>DOSBox-Ableger werden gesucht</translation>
    </message>
    <message>
        <source>Looking for DOSBox-X</source>
        <comment>MvStartVorgang129Text</comment>
        <translation>DOSBox-X wird gesucht</translation>
    </message>
    <message>
        <source>Looking for DBGL</source>
        <comment>MvStartVorgang130Text</comment>
        <translation>DBGL wird gesucht</translation>
    </message>
    <message>
        <source>Looking for DOSBox Staging</source>
        <comment>MvStartVorgang132Text</comment>
        <translation>DOSBox Staging wird gesucht</translation>
    </message>
    <message>
        <source>Checking DBGL version</source>
        <comment>MvStartVorgang133Text</comment>
        <translation>Version von DBGL wird geprüft</translation>
    </message>
    <message>
        <source>Checking version of DOSBox port</source>
        <comment>MvStartVorgang134Text</comment>
        <translation>Version des DOSBox-Ablegers wird geprüft</translation>
    </message>
    <message>
        <source>Checking DOSBox Staging version</source>
        <comment>MvStartVorgang135Text</comment>
        <translation>Version von DOSBox Staging wird geprüft</translation>
    </message>
    <message>
        <source>Checking, whether Toolbox is part of Morvalinth application package</source>
        <comment>MvStartVorgang136Text</comment>
        <translation>Es wird geprüft, ob der Werkzeugkasten zum Programmpaket von Morvalinth gehört</translation>
    </message>
    <message>
        <source>Checking, if Toolbox has been copied into Application support</source>
        <comment>MvStartVorgang137Text</comment>
        <translation>Es wird geprüft, ob der Werkzeugkasten nach Application Support kopiert wurde</translation>
    </message>
    <message>
        <source>Games list will be filled</source>
        <comment>MvStartVorgang138Text</comment>
        <translation>Spieleliste wird gefüllt</translation>
    </message>
    <message>
        <source>Looking for a RAM disk</source>
        <comment>MvStartVorgang139Text</comment>
        <translation>Eine RAM-Disk wird gesucht</translation>
    </message>
    <message>
        <source>Checking for copy of user&apos;s Games list</source>
        <comment>MvStartVorgang140Text</comment>
        <translation>Kopie der Liste der eigenen Spiele wird gesucht</translation>
    </message>
    <message>
        <source>Looking for TOLBREK.EXE in Application Support</source>
        <comment>MvStartVorgang141Text</comment>
        <translation>TOLBREK.EXE wird in Application Support gesucht</translation>
    </message>
    <message>
        <source>Looking for TOLBREK.EXE in the data folder</source>
        <comment>MvStartVorgang141Text</comment>
        <translation>TOLBREK.EXE wird im Datenordner gesucht</translation>
    </message>
</context>
<context>
    <name>ToolboxCopy</name>
    <message>
        <source>%1: the folder could not be made.</source>
        <translation>%1: Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The Toolbox of the program was not found.</source>
        <translation>Der Werkzeugkasten des Programms wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message numerus="yes">
        <source>%1 files copied</source>
        <translation>
            <numerusform>%1 Datei kopiert</numerusform>
            <numerusform>%1 Dateien kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be copied</source>
        <translation>
            <numerusform>%1 konnte nicht kopiert werden</numerusform>
            <numerusform>%1 konnten nicht kopiert werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Only part of the Toolbox was copied: %1, %2.</source>
        <comment>the counts of files copied and not copied</comment>
        <translation>Der Werkzeugkasten wurde nur teilweise kopiert: %1, %2.</translation>
    </message>
</context>
<context>
    <name>ToolboxLists</name>
    <message>
        <source>A value is too long for the list: a line of it may hold %1 bytes at most.</source>
        <translation>Ein Wert ist zu lang für die Liste: Eine Zeile darf höchstens %1 Bytes enthalten.</translation>
    </message>
</context>
<context>
    <name>ToolboxModul</name>
    <message>
        <source>Copy Morvalinth-internal Toolbox to Application Support folder…</source>
        <comment>CopyFilesMainWndwText</comment>
        <translation>Internen Werkzeugkasten von Morvalinth in den Ordner „Application Support“ kopieren…</translation>
    </message>
    <message>
        <source>Copy Morvalinth-internal Toolbox to the data folder…</source>
        <comment>CopyFilesMainWndwText</comment>
        <translation>Internen Werkzeugkasten von Morvalinth in den Datenordner kopieren…</translation>
    </message>
    <message>
        <source>Copy Toolbox files to Application Support…</source>
        <comment>CopyFilesMainMenuText</comment>
        <translation>Werkzeugkasten-Dateien nach Application Support kopieren…</translation>
    </message>
    <message>
        <source>Copy Toolbox files to the data folder…</source>
        <comment>CopyFilesMainMenuText</comment>
        <translation>Werkzeugkasten-Dateien in den Datenordner kopieren…</translation>
    </message>
    <message>
        <source>About Toolbox included</source>
        <comment>ToolbAboutText</comment>
        <translation>Über den enthaltenen Werkzeugkasten</translation>
    </message>
    <message>
        <source>There is no Toolbox folder yet. Copy the Toolbox to Application Support first, then put #File into it.</source>
        <comment>EntryNoCopyText</comment>
        <translation>Es gibt noch keinen Werkzeugkasten-Ordner. Kopieren Sie den Werkzeugkasten zuerst nach Application Support und legen Sie dann #File hinein.</translation>
    </message>
    <message>
        <source>There is no Toolbox folder yet. Copy the Toolbox to the data folder first, then put #File into it.</source>
        <comment>EntryNoCopyText</comment>
        <translation>Es gibt noch keinen Werkzeugkasten-Ordner. Kopieren Sie den Werkzeugkasten zuerst in den Datenordner und legen Sie dann #File hinein.</translation>
    </message>
    <message>
        <source>This entry&apos;s program is not in your Toolbox folder. Put it here: #File</source>
        <comment>EntryMissingText</comment>
        <translation>Das Programm dieses Eintrags liegt nicht in Ihrem Werkzeugkasten-Ordner. Legen Sie es hierhin: #File</translation>
    </message>
    <message>
        <source>Copy the information program DB-INFO.BAT to Application Support?</source>
        <comment>CopyTolbrekTitleText</comment>
        <translation>Das Informationsprogramm DB-INFO.BAT nach Application Support kopieren?</translation>
    </message>
    <message>
        <source>Copy the information program DB-INFO.BAT to the data folder?</source>
        <comment>CopyTolbrekTitleText</comment>
        <translation>Das Informationsprogramm DB-INFO.BAT in den Datenordner kopieren?</translation>
    </message>
    <message>
        <source>This will copy the current version of Morvalinth&apos;s own DOSBox information program, DB-INFO.BAT, into the Toolbox folder in the Application Support folder of Morvalinth. Your Toolbox copy holds another version of it.</source>
        <comment>CopyTolbrekDescrText</comment>
        <translation>Damit wird die aktuelle Version des DOSBox-Informationsprogramms von Morvalinth, DB-INFO.BAT, in den Werkzeugkasten-Ordner im Application-Support-Ordner von Morvalinth kopiert. Ihre Kopie des Werkzeugkastens enthält eine andere Version davon.</translation>
    </message>
    <message>
        <source>This will copy the current version of Morvalinth&apos;s own DOSBox information program, DB-INFO.BAT, into the Toolbox folder in the data folder of Morvalinth, #DataFolder. Your Toolbox copy holds another version of it.</source>
        <comment>CopyTolbrekDescrText</comment>
        <translation>Damit wird die aktuelle Version des DOSBox-Informationsprogramms von Morvalinth, DB-INFO.BAT, in den Werkzeugkasten-Ordner im Datenordner von Morvalinth, #DataFolder, kopiert. Ihre Kopie des Werkzeugkastens enthält eine andere Version davon.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again with this version</source>
        <comment>CopyTolbrekDontAskText</comment>
        <translation>Bei dieser Version nicht mehr fragen</translation>
    </message>
    <message>
        <source>The Toolbox folder can hold these DOS programs and games:</source>
        <comment>ToolbDescr1Text</comment>
        <translation>Der Werkzeugkasten-Ordner kann diese DOS-Programme und Spiele aufnehmen:</translation>
    </message>
    <message>
        <source>This is Morvalinth&apos;s own DOS batch program that lists the DOSBox settings in effect. Its list helps when you ask others for help with a game.</source>
        <comment>ToolbDescr2Text</comment>
        <translation>Dies ist das eigene DOS-Stapelprogramm von Morvalinth, das die geltenden DOSBox-Einstellungen auflistet. Seine Liste hilft, wenn Sie andere um Hilfe bei einem Spiel bitten.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <comment>ToolbDescr3Text</comment>
        <translation>SPIELE</translation>
    </message>
    <message>
        <source>The Toolbox has entries for some freely available games, for example &apos;Airlift Rescue&apos;, a helicopter rescue game for DOS, and &apos;Mah Jongg V-G-A&apos;, a tile game.</source>
        <comment>ToolbDescr4Text</comment>
        <translation>Der Werkzeugkasten hat Einträge für einige frei erhältliche Spiele, zum Beispiel „Airlift Rescue“, ein Hubschrauber-Rettungsspiel für DOS, und „Mah Jongg V-G-A“, ein Legespiel.</translation>
    </message>
    <message>
        <source>When installing this driver be sure to set its IRQ to 7 instead of 5 automatically offered,</source>
        <comment>ToolbDescr8Text1</comment>
        <translation>Stellen Sie bei der Installation dieses Treibers seinen IRQ auf 7 statt auf den angebotenen Wert 5,</translation>
    </message>
    <message>
        <source>&apos;cause DOSBox standard IRQ is set to 7!</source>
        <comment>ToolbDescr8Text2</comment>
        <translation>denn der Standard-IRQ von DOSBox ist 7!</translation>
    </message>
    <message>
        <source>Put the driver files into the folder SB16INST of your Toolbox folder.</source>
        <comment>ToolbDescr9Text</comment>
        <translation>Legen Sie die Treiberdateien in den Ordner SB16INST Ihres Werkzeugkasten-Ordners.</translation>
    </message>
    <message>
        <source>SVGAPATCH:</source>
        <comment>ToolbDescr10Text</comment>
        <translation>SVGAPATCH:</translation>
    </message>
    <message>
        <source>Tool to patch svga256.drv to make it VESA compliant. This may be useful if you want to run windows 3.1 or WfW 3.11, but there exists no driver for your video adapter for GUIs. SVGA256.DRV is included in WfW, but the driver itself can be downloaded from the net from various places (do a search for SVGA.EXE).</source>
        <comment>ToolbDescr11Text</comment>
        <translation>Werkzeug, das svga256.drv so ändert, dass er VESA-kompatibel wird. Das kann nützlich sein, wenn Sie Windows&#xa0;3.1 oder WfW 3.11 starten möchten, es aber für Ihre Grafikkarte keinen Treiber für grafische Oberflächen gibt. SVGA256.DRV gehört zu WfW, der Treiber selbst lässt sich aber an verschiedenen Stellen im Netz herunterladen (suchen Sie nach SVGA.EXE).</translation>
    </message>
    <message>
        <source>S3DRIVERS:</source>
        <comment>ToolbDescr12Text</comment>
        <translation>S3DRIVERS:</translation>
    </message>
    <message>
        <source>With SVGAPATCH installed, you can set Windows to use these S3 drivers.</source>
        <comment>ToolbDescr13Text1</comment>
        <translation>Mit installiertem SVGAPATCH können Sie Windows diese S3-Treiber verwenden lassen.</translation>
    </message>
    <message>
        <source>Put the driver files into the folder S3DRVRS of your Toolbox folder.</source>
        <comment>ToolbDescr13Text2</comment>
        <translation>Legen Sie die Treiberdateien in den Ordner S3DRVRS Ihres Werkzeugkasten-Ordners.</translation>
    </message>
    <message>
        <source>With these drivers you can run Windows at 1024x768 with 64k colours (large or small fonts).</source>
        <comment>ToolbDescr13Text3</comment>
        <translation>Mit diesen Treibern läuft Windows mit 1024x768 und 64k Farben (große oder kleine Schriften).</translation>
    </message>
    <message>
        <source>DOS applications and games for the Morvalinth Toolbox:</source>
        <comment>ToolboxTitleText</comment>
        <translation>DOS-Programme und Spiele für den Morvalinth-Werkzeugkasten:</translation>
    </message>
    <message>
        <source>S3 Graphic drivers</source>
        <comment>Toolb4GametitleText</comment>
        <translation>S3-Grafiktreiber</translation>
    </message>
    <message>
        <source>In installed Windows setup.exe, choose these files in &apos;Display/other&apos; section.</source>
        <comment>ToolbGame4ExeText</comment>
        <translation>Wählen Sie im installierten Windows in setup.exe diese Dateien im Bereich „Display/other“.</translation>
    </message>
    <message>
        <source>This tool should patch svga256.drv to make it VESA compliant.</source>
        <comment>ToolbGame6Text1</comment>
        <translation>Dieses Werkzeug soll svga256.drv so ändern, dass er VESA-kompatibel wird.</translation>
    </message>
    <message>
        <source>Svga256.drv (which is usually located in C:/WINDOWS/SYSTEM) is a 256 color video driver included in WfW 3.11 with support for special graphics chipsets only.</source>
        <comment>ToolbGame6Text2</comment>
        <translation>Svga256.drv (meist in C:/WINDOWS/SYSTEM) ist ein Grafiktreiber mit 256 Farben, der zu WfW 3.11 gehört und nur bestimmte Grafikchips unterstützt.</translation>
    </message>
    <message>
        <source>More information about it in the Help menu in &apos;#HelpSVGAPatchText&apos;.</source>
        <comment>ToolbGame6Text3</comment>
        <translation>Mehr dazu im Menü „Hilfe“ unter „#HelpSVGAPatchText“.</translation>
    </message>
    <message>
        <source>This is an DOS ASCII character listing application.</source>
        <comment>ToolbAppAscitabDescrText</comment>
        <translation>Dies ist ein DOS-Programm, das die ASCII-Zeichen auflistet.</translation>
    </message>
    <message>
        <source>Copy Toolbox files to Application Support.</source>
        <comment>CopyFilesTitleText</comment>
        <translation>Werkzeugkasten-Dateien nach Application Support kopieren.</translation>
    </message>
    <message>
        <source>Copy Toolbox files to the data folder.</source>
        <comment>CopyFilesTitleText</comment>
        <translation>Werkzeugkasten-Dateien in den Datenordner kopieren.</translation>
    </message>
    <message>
        <source>To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth&apos;s own Application Support folder.</source>
        <comment>CopyFilesDescr1Text</comment>
        <translation>Um ausführbare DOS-Dateien aus dem Werkzeugkasten von Morvalinth in DOSBox zu starten, müssen Sie sie in den eigenen Application-Support-Ordner von Morvalinth kopieren.</translation>
    </message>
    <message>
        <source>To run DOS executable files included in the Morvalinth Toolbox in DOSBox, you need to copy them to Morvalinth&apos;s own data folder, #DataFolder.</source>
        <comment>CopyFilesDescr1Text</comment>
        <translation>Um ausführbare DOS-Dateien aus dem Werkzeugkasten von Morvalinth in DOSBox zu starten, müssen Sie sie in den eigenen Datenordner von Morvalinth, #DataFolder, kopieren.</translation>
    </message>
    <message>
        <source>#TheFiles has been copied into the Application Support folder of Morvalinth.</source>
        <comment>CopyFilesCompleteText</comment>
        <translation>Der Ordner „#TheFiles“ wurde in den Application-Support-Ordner von Morvalinth kopiert.</translation>
    </message>
    <message>
        <source>#TheFiles has been copied into the data folder of Morvalinth, #DataFolder.</source>
        <comment>CopyFilesCompleteText</comment>
        <translation>Der Ordner „#TheFiles“ wurde in den Datenordner von Morvalinth, #DataFolder, kopiert.</translation>
    </message>
    <message>
        <source>User-copied files will not be overwritten with this task.</source>
        <comment>CopyFilesDescr2Text</comment>
        <translation>Dateien, die Sie selbst kopiert haben, werden dabei nicht überschrieben.</translation>
    </message>
    <message>
        <source>Copy Toolbox files to Application Support folder</source>
        <comment>CopyFilesMainWndwShortText</comment>
        <translation>Werkzeugkasten-Dateien in den Ordner „Application Support“ kopieren</translation>
    </message>
    <message>
        <source>Copy Toolbox files to the data folder</source>
        <comment>CopyFilesMainWndwShortText</comment>
        <translation>Werkzeugkasten-Dateien in den Datenordner kopieren</translation>
    </message>
    <message>
        <source>This is a remake of the Apple ][ game called &apos;Choplifter&apos;.</source>
        <comment>ToolbGame1Text</comment>
        <translation>Dies ist eine Neuauflage des Apple-][-Spiels „Choplifter“.</translation>
    </message>
    <message>
        <source>A note on the game (its readme file says more):</source>
        <comment>ToolbGmsInvText1</comment>
        <translation>Ein Hinweis zum Spiel (mehr steht in seiner Liesmich-Datei):</translation>
    </message>
    <message>
        <source>Most Space Invaders clones for the PC differ a good deal</source>
        <comment>ToolbGmsInvText2</comment>
        <translation>Die meisten Space-Invaders-Klone für den PC weichen</translation>
    </message>
    <message>
        <source>from the arcade machine; this one was written to come</source>
        <comment>ToolbGmsInvText3</comment>
        <translation>stark vom Spielautomaten ab; dieser wurde geschrieben,</translation>
    </message>
    <message>
        <source>closer to it, out of fondness for the original.</source>
        <comment>ToolbGmsInvText4</comment>
        <translation>um ihm näherzukommen, aus Liebe zum Original.</translation>
    </message>
    <message>
        <source>The arcade game of the late 1970s was, for many players,</source>
        <comment>ToolbGmsInvText5</comment>
        <translation>Das Automatenspiel der späten 1970er war für viele Spieler</translation>
    </message>
    <message>
        <source>the first meeting with a computer and the start of a lasting</source>
        <comment>ToolbGmsInvText6</comment>
        <translation>die erste Begegnung mit einem Computer und der Beginn eines</translation>
    </message>
    <message>
        <source>interest in what a little memory, a screen and a few</source>
        <comment>ToolbGmsInvText7</comment>
        <translation>dauerhaften Interesses daran, was ein wenig Speicher, ein</translation>
    </message>
    <message>
        <source>controls could do. The rows of invaders march down,</source>
        <comment>ToolbGmsInvText8</comment>
        <translation>Bildschirm und ein paar Regler leisten. Die Reihen der Invasoren</translation>
    </message>
    <message>
        <source>speed up as they thin out, and the bunkers crumble</source>
        <comment>ToolbGmsInvText9</comment>
        <translation>marschieren herab, werden schneller, je weniger es sind,</translation>
    </message>
    <message>
        <source>under fire from both sides, as they did back then.</source>
        <comment>ToolbGmsInvText10</comment>
        <translation>und die Bunker zerbröckeln unter Beschuss von beiden Seiten, wie damals.</translation>
    </message>
    <message>
        <source>The game is meant as a tribute to that arcade classic</source>
        <comment>ToolbGmsInvText11</comment>
        <translation>Das Spiel ist als Hommage an diesen Automatenklassiker gedacht</translation>
    </message>
    <message>
        <source>and to the company that first brought it to the halls.</source>
        <comment>ToolbGmsInvText12</comment>
        <translation>und an die Firma, die ihn als Erste in die Spielhallen brachte.</translation>
    </message>
    <message>
        <source>&quot;Mah Jongg -V-G-A-&quot; is a high-tech simulation of the ancient Chinese game of Mah Jongg.</source>
        <comment>ToolbGame4Text1</comment>
        <translation>„Mah Jongg -V-G-A-“ ist eine Hightech-Simulation des alten chinesischen Spiels Mah Jongg.</translation>
    </message>
    <message>
        <source>Some historians trace Mah Jongg back more than 25 centuries!</source>
        <comment>ToolbGame4Text2</comment>
        <translation>Manche Historiker führen Mah Jongg mehr als 25 Jahrhunderte zurück!</translation>
    </message>
    <message>
        <source>The game is like Missile Command, but with a feel of its own.</source>
        <comment>ToolbGmsPtroopText1</comment>
        <translation>Das Spiel ist wie Missile Command, aber mit einem eigenen Reiz.</translation>
    </message>
    <message>
        <source>It was most popular on Apple II computers.</source>
        <comment>ToolbGmsPtroopText2</comment>
        <translation>Am beliebtesten war es auf Apple-II-Computern.</translation>
    </message>
    <message>
        <source>This PC port is CGA-based and QUITE hard.</source>
        <comment>ToolbGmsPtroopText3</comment>
        <translation>Diese PC-Umsetzung beruht auf CGA und ist RECHT schwer.</translation>
    </message>
    <message>
        <source>So if you are looking for a challenge, you may have found it.</source>
        <comment>ToolbGmsPtroopText4</comment>
        <translation>Wenn Sie also eine Herausforderung suchen, haben Sie sie vielleicht gefunden.</translation>
    </message>
    <message>
        <source>A classic-style racing game on a public road with two</source>
        <comment>ToolbGmsTurbocarText1</comment>
        <translation>Ein Rennspiel im klassischen Stil auf einer Landstraße mit zwei</translation>
    </message>
    <message>
        <source>lanes: one with traffic going your way and one with</source>
        <comment>ToolbGmsTurbocarText2</comment>
        <translation>Fahrspuren: eine mit Verkehr in Ihrer Richtung und eine mit</translation>
    </message>
    <message>
        <source>traffic coming towards you.</source>
        <comment>ToolbGmsTurbocarText3</comment>
        <translation>Gegenverkehr.</translation>
    </message>
    <message>
        <source>You can change lanes at any time to overtake cars or avoid oncoming traffic.</source>
        <comment>ToolbGmsTurbocarText4</comment>
        <translation>Sie können jederzeit die Spur wechseln, um Autos zu überholen oder dem Gegenverkehr auszuweichen.</translation>
    </message>
    <message>
        <source>You may crash into other cars as often as you like, but</source>
        <comment>ToolbGmsTurbocarText5</comment>
        <translation>Sie dürfen so oft mit anderen Autos zusammenstoßen, wie Sie wollen,</translation>
    </message>
    <message>
        <source>then you must speed up again from a standing start,</source>
        <comment>ToolbGmsTurbocarText6</comment>
        <translation>müssen dann aber aus dem Stand wieder beschleunigen</translation>
    </message>
    <message>
        <source>wasting valuable time. The game gives you a time limit,</source>
        <comment>ToolbGmsTurbocarText7</comment>
        <translation>und verlieren wertvolle Zeit. Das Spiel gibt Ihnen eine Zeitgrenze,</translation>
    </message>
    <message>
        <source>Mah Jongg for Windows is the Windows&#xa0;3.1 version of &quot;Mah Jongg -V-G-A-&quot;.</source>
        <comment>ToolbGmsMjWinText1</comment>
        <translation>Mah Jongg für Windows ist die Windows-3.1-Fassung von „Mah Jongg -V-G-A-“.</translation>
    </message>
    <message>
        <source>This is a high-tech simulation of the ancient Chinese game of Mah Jongg.</source>
        <comment>ToolbGmsMjWinText2</comment>
        <translation>Dies ist eine Hightech-Simulation des alten chinesischen Spiels Mah Jongg.</translation>
    </message>
    <message>
        <source>Some historians trace Mah Jongg back more than 25 centuries!</source>
        <comment>ToolbGmsMjWinText3</comment>
        <translation>Manche Historiker führen Mah Jongg mehr als 25 Jahrhunderte zurück!</translation>
    </message>
    <message>
        <source>Rebuild a molecule by moving its atoms about a small labyrinth.</source>
        <comment>ToolbGmsAtmsText1</comment>
        <translation>Bauen Sie ein Molekül nach, indem Sie seine Atome durch ein kleines Labyrinth schieben.</translation>
    </message>
    <message>
        <source>The atoms move freely in 4 directions, but they stop</source>
        <comment>ToolbGmsAtmsText2</comment>
        <translation>Die Atome bewegen sich frei in 4 Richtungen, halten aber</translation>
    </message>
    <message>
        <source>only when they run into a wall or another atom.</source>
        <comment>ToolbGmsAtmsText3</comment>
        <translation>erst an, wenn sie gegen eine Wand oder ein anderes Atom stoßen.</translation>
    </message>
    <message>
        <source>This game requires Windows&#xa0;3.1 or a newer version.</source>
        <comment>ToolbGmsAtmsText4</comment>
        <translation>Dieses Spiel braucht Windows&#xa0;3.1 oder eine neuere Version.</translation>
    </message>
    <message>
        <source>SHALMA, in German, is basically &apos;Swedish Halma&apos;, a logic</source>
        <comment>ToolbGmsShalmaText1</comment>
        <translation>SHALMA ist im Grunde „Schwedisches Halma“, ein Denkspiel,</translation>
    </message>
    <message>
        <source>game whose origin can no longer be placed exactly.</source>
        <comment>ToolbGmsShalmaText2</comment>
        <translation>dessen Herkunft sich nicht mehr genau bestimmen lässt.</translation>
    </message>
    <message>
        <source>Some sources say the game comes from Sweden, others that a</source>
        <comment>ToolbGmsShalmaText3</comment>
        <translation>Manche Quellen sagen, das Spiel stamme aus Schweden, andere, ein</translation>
    </message>
    <message>
        <source>prisoner played it in the Bastille in France.</source>
        <comment>ToolbGmsShalmaText4</comment>
        <translation>Gefangener habe es in der Bastille in Frankreich gespielt.</translation>
    </message>
    <message>
        <source>The goal is to empty the 33 fields of the board by jumping</source>
        <comment>ToolbGmsShalmaText5</comment>
        <translation>Ziel ist es, die 33 Felder des Bretts zu leeren, indem man</translation>
    </message>
    <message>
        <source>one cone over another until a single cone is left.</source>
        <comment>ToolbGmsShalmaText6</comment>
        <translation>einen Kegel über einen anderen springen lässt, bis ein einziger übrig ist.</translation>
    </message>
    <message>
        <source>This game requires Windows&#xa0;3.1 or a newer version.</source>
        <comment>ToolbGmsShalmaText7</comment>
        <translation>Dieses Spiel braucht Windows&#xa0;3.1 oder eine neuere Version.</translation>
    </message>
    <message>
        <source> </source>
        <comment>ToolbGmsShalmaText8</comment>
        <translation> </translation>
    </message>
    <message>
        <source>This document is not in your Toolbox folder. Put the file #File into the folder #Folder of your Toolbox folder to read it here.</source>
        <comment>DocumentMissingText</comment>
        <translation>Dieses Dokument liegt nicht in Ihrem Werkzeugkasten-Ordner. Legen Sie die Datei #File in den Ordner #Folder Ihres Werkzeugkasten-Ordners, um sie hier zu lesen.</translation>
    </message>
    <message>
        <source>[The document is longer; only its beginning is shown.]</source>
        <comment>DocumentCutText</comment>
        <translation>[Das Dokument ist länger; nur sein Anfang wird gezeigt.]</translation>
    </message>
    <message>
        <source>The file #File is not a text document.</source>
        <comment>DocumentNotTextText</comment>
        <translation>Die Datei #File ist kein Textdokument.</translation>
    </message>
    <message>
        <source>The information program DB-INFO.BAT could not be replaced; the old one stays.</source>
        <comment>InformationProgramFailedText</comment>
        <translation>Das Informationsprogramm DB-INFO.BAT konnte nicht ersetzt werden; das alte bleibt.</translation>
    </message>
    <message>
        <source>found</source>
        <comment>EntryFoundText</comment>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>EntryNotFoundText</comment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>The list of built-in entries %1 could not be read. The built-in entries are used in this run, and the file is kept as it is.</source>
        <comment>ToolboxListRefusedText</comment>
        <translation>Die Liste der eingebauten Einträge %1 konnte nicht gelesen werden. Bei diesem Start werden die eingebauten Einträge verwendet, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The list of built-in entries %1 could not be read. The entries of the older list %2 are used in this run, and the file is kept as it is.</source>
        <comment>ToolboxListOlderUsedText</comment>
        <translation>Die Liste der eingebauten Einträge %1 konnte nicht gelesen werden. Bei diesem Start werden die Einträge der älteren Liste %2 verwendet, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>It was written by a newer version of Morvalinth (revision %1).</source>
        <comment>ToolboxListNewerText</comment>
        <translation>Sie wurde von einer neueren Version von Morvalinth geschrieben (Revision %1).</translation>
    </message>
    <message numerus="yes">
        <source>Its second line says %1 entries; this list holds %2.</source>
        <comment>ToolboxListWrongCountText</comment>
        <translation>
            <numerusform>Ihre zweite Zeile nennt %1 Eintrag; diese Liste enthält %2.</numerusform>
            <numerusform>Ihre zweite Zeile nennt %1 Einträge; diese Liste enthält %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>It could not be read to its end: line %1 (%2).</source>
        <comment>ToolboxListDamagedText</comment>
        <translation>Sie konnte nicht bis zum Ende gelesen werden: Zeile %1 (%2).</translation>
    </message>
    <message>
        <source>It is not a file that can be read.</source>
        <comment>ToolboxListUnreadableText</comment>
        <translation>Sie ist keine lesbare Datei.</translation>
    </message>
    <message>
        <source>The list of built-in entries could not be saved.</source>
        <comment>ToolboxListNotSavedText</comment>
        <translation>Die Liste der eingebauten Einträge konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder &quot;Internal Games&quot; could not be created.</source>
        <comment>InternalGamesFolderFailedText</comment>
        <translation>Der Ordner „Internal Games“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Something went wrong, the files have not been copied.</source>
        <comment>CopyFilesErrText</comment>
        <translation>Etwas ist schiefgegangen, die Dateien wurden nicht kopiert.</translation>
    </message>
    <message>
        <source>… but earning points increases it.</source>
        <comment>ToolbGmsTurbocarText8</comment>
        <translation>… aber wer Punkte sammelt, verlängert sie.</translation>
    </message>
    <message>
        <source>SOUND BLASTER 16 DRIVERS FOR WINDOWS 3.1x</source>
        <comment>ToolbDescr7Text</comment>
        <translation>SOUND-BLASTER-16-TREIBER FÜR WINDOWS 3.1x</translation>
    </message>
    <message>
        <source>Sound Blaster driver</source>
        <comment>Toolb5GametitleText</comment>
        <translation>Sound-Blaster-Treiber</translation>
    </message>
    <message>
        <source>About the Toolbox</source>
        <comment>ToolboxAboutWindowTitle</comment>
        <translation>Über den Werkzeugkasten</translation>
    </message>
    <message>
        <source>Copy the Toolbox…</source>
        <comment>CopyToolboxButtonText</comment>
        <translation>Werkzeugkasten kopieren…</translation>
    </message>
</context>
<context>
    <name>Toolitemtexts</name>
    <message>
        <source>Add Game…</source>
        <comment>AddGameShortText</comment>
        <translation>Spiel hinzufügen…</translation>
    </message>
    <message>
        <source>Add…</source>
        <comment>AdditemText</comment>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Add game entry…</source>
        <comment>AddGameText</comment>
        <translation>Spieleintrag hinzufügen…</translation>
    </message>
</context>
<context>
    <name>VadiConfigFile</name>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ViewerContent</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a file name in a title</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>Wizards</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
</context>
<context>
    <name>emulator::EmulatorRun</name>
    <message>
        <source>DOSBox could not be started.</source>
        <translation>DOSBox konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>DOSBox was stopped by the signal %1 when told to quit; what the game wrote last may be lost.</source>
        <translation>DOSBox wurde zum Beenden aufgefordert und durch das Signal %1 gestoppt; was das Spiel zuletzt geschrieben hat, ist womöglich verloren.</translation>
    </message>
    <message>
        <source>DOSBox ended unexpectedly (it crashed).</source>
        <translation>DOSBox wurde unerwartet beendet (sie ist abgestürzt).</translation>
    </message>
    <message>
        <source>DOSBox has ended with exit status %1.</source>
        <translation>DOSBox wurde mit dem Exit-Status %1 beendet.</translation>
    </message>
    <message>
        <source>DOSBox stopped on an error of its own and did not run.</source>
        <translation>DOSBox hat wegen eines eigenen Fehlers angehalten und ist nicht gelaufen.</translation>
    </message>
    <message>
        <source>DOSBox was ended from outside by the signal %1.</source>
        <translation>DOSBox wurde von außen durch das Signal %1 beendet.</translation>
    </message>
    <message>
        <source>DOSBox stopped on an error of its own.</source>
        <translation>DOSBox hat wegen eines eigenen Fehlers angehalten.</translation>
    </message>
</context>
<context>
    <name>mainwindow::GamesListWidget</name>
    <message>
        <source>Entries in italics wait for their program in your Toolbox folder: point at one to see which file belongs where.</source>
        <translation>Kursiv dargestellte Einträge warten auf ihr Programm in Ihrem Werkzeugkasten-Ordner: Zeigen Sie auf einen, um zu sehen, welche Datei wohin gehört.</translation>
    </message>
</context>
<context>
    <name>menus::MenuActions</name>
    <message>
        <source>The help page could not be written.</source>
        <translation>Die Hilfeseite konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The help could not be shown: this computer has no program set up to show web pages.</source>
        <translation>Die Hilfe konnte nicht angezeigt werden: Auf diesem Computer ist kein Programm zum Anzeigen von Webseiten eingerichtet.</translation>
    </message>
    <message>
        <source>The help is the file %1. Open it in a web browser, or choose a default web browser in the desktop&apos;s settings and press F1 again.</source>
        <translation>Die Hilfe ist die Datei %1. Öffnen Sie sie in einem Webbrowser oder legen Sie in den Einstellungen des Desktops einen Standard-Webbrowser fest und drücken Sie erneut F1.</translation>
    </message>
</context>
<context>
    <name>preferences::EmulatorPathsPage</name>
    <message>
        <source>Installed emulators:</source>
        <translation>Installierte Emulatoren:</translation>
    </message>
</context>
<context>
    <name>settings::CountSerialPortsWindow</name>
    <message numerus="yes">
        <source>Counted again at %1: still %n serial port(s).</source>
        <translation>
            <numerusform>Um %1 erneut gezählt: weiterhin %n serielle Schnittstelle.</numerusform>
            <numerusform>Um %1 erneut gezählt: weiterhin %n serielle Schnittstellen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>settings::MixerSettingsDialog</name>
    <message>
        <source>Blocksize:</source>
        <translation>Blockgröße („blocksize“):</translation>
    </message>
    <message>
        <source>Prebuffer:</source>
        <translation>Vorpuffer („prebuffer“):</translation>
    </message>
</context>
<context>
    <name>ui::FolderWalkWindow</name>
    <message>
        <source>Looking through a folder</source>
        <translation>Ordner wird durchgesehen</translation>
    </message>
    <message>
        <source>Morvalinth looks through &quot;%1&quot; for links that lead out of it, before DOS is given the folder.</source>
        <translation>Morvalinth sieht „%1“ nach Verknüpfungen durch, die aus dem Ordner hinausführen, bevor DOS den Ordner erhält.</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries read so far.</source>
        <translation>
            <numerusform>Bisher %1 Eintrag gelesen.</numerusform>
            <numerusform>Bisher %1 Einträge gelesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::RunOutputsWindow</name>
    <message>
        <source>Putting away a run&apos;s files</source>
        <translation>Dateien eines Starts werden abgelegt</translation>
    </message>
    <message>
        <source>Morvalinth puts what the run wrote (its captures, recordings and screenshots) in %1. Onto another disk a big recording takes a while.</source>
        <translation>Morvalinth legt, was der Start geschrieben hat (seine Aufnahmen, Mitschnitte und Bildschirmfotos), in %1 ab. Auf einem anderen Datenträger dauert das bei einer großen Aufnahme eine Weile.</translation>
    </message>
    <message>
        <source>Putting the files in their places</source>
        <translation>Die Dateien werden abgelegt</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a folder&apos;s path, in quotes</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>ui::VersionQueryWindow</name>
    <message>
        <source>Asking an emulator its version</source>
        <translation>Emulator wird nach seiner Version gefragt</translation>
    </message>
    <message>
        <source>Morvalinth asks &quot;%1&quot; which version it is, and waits for its answer. If you stop waiting, the program is taken for one that did not answer.</source>
        <translation>Morvalinth fragt „%1“ nach seiner Version und wartet auf die Antwort. Wenn Sie nicht länger warten, gilt das Programm als eines, das nicht geantwortet hat.</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>Warten auf die Antwort</translation>
    </message>
</context>
<context>
    <name>windows::CopyToolboxSheet</name>
    <message>
        <source>Copy Toolbox files</source>
        <translation>Werkzeugkasten-Dateien kopieren</translation>
    </message>
</context>
</TS>
