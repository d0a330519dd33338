@echo off
rem DB-INFO.BAT: Morvalinth's information program.
rem Lists the DOSBox settings in effect, a screenful at a time.
rem With a file name (DB-INFO C:\INFO.TXT) it writes the list into that file.
set DBINFO=CON
if not "%1"=="" set DBINFO=%1
if not "%1"=="" echo Writing the DOSBox settings to %1
if not "%1"=="" echo DOSBox settings listed by DB-INFO.BAT>%1
echo DOSBox settings in effect (section key=value)>>%DBINFO%
ver>>%DBINFO%
echo [dosbox]>>%DBINFO%
config -get "dosbox machine">nul
echo machine=%CONFIG%>>%DBINFO%
config -get "dosbox memsize">nul
echo memsize=%CONFIG%>>%DBINFO%
config -get "dosbox captures">nul
echo captures=%CONFIG%>>%DBINFO%
config -get "dosbox language">nul
echo language=%CONFIG%>>%DBINFO%
echo [cpu]>>%DBINFO%
config -get "cpu core">nul
echo core=%CONFIG%>>%DBINFO%
config -get "cpu cputype">nul
echo cputype=%CONFIG%>>%DBINFO%
config -get "cpu cycles">nul
echo cycles=%CONFIG%>>%DBINFO%
config -get "cpu cycleup">nul
echo cycleup=%CONFIG%>>%DBINFO%
config -get "cpu cycledown">nul
echo cycledown=%CONFIG%>>%DBINFO%
echo [render]>>%DBINFO%
config -get "render frameskip">nul
echo frameskip=%CONFIG%>>%DBINFO%
config -get "render aspect">nul
echo aspect=%CONFIG%>>%DBINFO%
config -get "render scaler">nul
echo scaler=%CONFIG%>>%DBINFO%
echo [sdl]>>%DBINFO%
config -get "sdl fullscreen">nul
echo fullscreen=%CONFIG%>>%DBINFO%
config -get "sdl fulldouble">nul
echo fulldouble=%CONFIG%>>%DBINFO%
if "%DBINFO%"=="CON" pause
config -get "sdl fullresolution">nul
echo fullresolution=%CONFIG%>>%DBINFO%
config -get "sdl windowresolution">nul
echo windowresolution=%CONFIG%>>%DBINFO%
config -get "sdl output">nul
echo output=%CONFIG%>>%DBINFO%
config -get "sdl autolock">nul
echo autolock=%CONFIG%>>%DBINFO%
config -get "sdl sensitivity">nul
echo sensitivity=%CONFIG%>>%DBINFO%
config -get "sdl waitonerror">nul
echo waitonerror=%CONFIG%>>%DBINFO%
config -get "sdl priority">nul
echo priority=%CONFIG%>>%DBINFO%
config -get "sdl mapperfile">nul
echo mapperfile=%CONFIG%>>%DBINFO%
config -get "sdl usescancodes">nul
echo usescancodes=%CONFIG%>>%DBINFO%
echo [mixer]>>%DBINFO%
config -get "mixer nosound">nul
echo nosound=%CONFIG%>>%DBINFO%
config -get "mixer rate">nul
echo rate=%CONFIG%>>%DBINFO%
config -get "mixer blocksize">nul
echo blocksize=%CONFIG%>>%DBINFO%
config -get "mixer prebuffer">nul
echo prebuffer=%CONFIG%>>%DBINFO%
echo [midi]>>%DBINFO%
config -get "midi mpu401">nul
echo mpu401=%CONFIG%>>%DBINFO%
config -get "midi mididevice">nul
echo mididevice=%CONFIG%>>%DBINFO%
config -get "midi midiconfig">nul
echo midiconfig=%CONFIG%>>%DBINFO%
echo [sblaster]>>%DBINFO%
config -get "sblaster sbtype">nul
echo sbtype=%CONFIG%>>%DBINFO%
if "%DBINFO%"=="CON" pause
config -get "sblaster sbbase">nul
echo sbbase=%CONFIG%>>%DBINFO%
config -get "sblaster irq">nul
echo irq=%CONFIG%>>%DBINFO%
config -get "sblaster dma">nul
echo dma=%CONFIG%>>%DBINFO%
config -get "sblaster hdma">nul
echo hdma=%CONFIG%>>%DBINFO%
config -get "sblaster sbmixer">nul
echo sbmixer=%CONFIG%>>%DBINFO%
config -get "sblaster oplmode">nul
echo oplmode=%CONFIG%>>%DBINFO%
config -get "sblaster oplemu">nul
echo oplemu=%CONFIG%>>%DBINFO%
config -get "sblaster oplrate">nul
echo oplrate=%CONFIG%>>%DBINFO%
echo [gus]>>%DBINFO%
config -get "gus gus">nul
echo gus=%CONFIG%>>%DBINFO%
config -get "gus gusrate">nul
echo gusrate=%CONFIG%>>%DBINFO%
config -get "gus gusbase">nul
echo gusbase=%CONFIG%>>%DBINFO%
config -get "gus gusirq">nul
echo gusirq=%CONFIG%>>%DBINFO%
config -get "gus gusdma">nul
echo gusdma=%CONFIG%>>%DBINFO%
config -get "gus ultradir">nul
echo ultradir=%CONFIG%>>%DBINFO%
echo [speaker]>>%DBINFO%
config -get "speaker pcspeaker">nul
echo pcspeaker=%CONFIG%>>%DBINFO%
config -get "speaker pcrate">nul
echo pcrate=%CONFIG%>>%DBINFO%
config -get "speaker tandy">nul
echo tandy=%CONFIG%>>%DBINFO%
config -get "speaker tandyrate">nul
echo tandyrate=%CONFIG%>>%DBINFO%
if "%DBINFO%"=="CON" pause
config -get "speaker disney">nul
echo disney=%CONFIG%>>%DBINFO%
echo [joystick]>>%DBINFO%
config -get "joystick joysticktype">nul
echo joysticktype=%CONFIG%>>%DBINFO%
config -get "joystick timed">nul
echo timed=%CONFIG%>>%DBINFO%
config -get "joystick autofire">nul
echo autofire=%CONFIG%>>%DBINFO%
config -get "joystick swap34">nul
echo swap34=%CONFIG%>>%DBINFO%
config -get "joystick buttonwrap">nul
echo buttonwrap=%CONFIG%>>%DBINFO%
echo [serial]>>%DBINFO%
config -get "serial serial1">nul
echo serial1=%CONFIG%>>%DBINFO%
config -get "serial serial2">nul
echo serial2=%CONFIG%>>%DBINFO%
config -get "serial serial3">nul
echo serial3=%CONFIG%>>%DBINFO%
config -get "serial serial4">nul
echo serial4=%CONFIG%>>%DBINFO%
echo [dos]>>%DBINFO%
config -get "dos xms">nul
echo xms=%CONFIG%>>%DBINFO%
config -get "dos ems">nul
echo ems=%CONFIG%>>%DBINFO%
config -get "dos umb">nul
echo umb=%CONFIG%>>%DBINFO%
config -get "dos keyboardlayout">nul
echo keyboardlayout=%CONFIG%>>%DBINFO%
echo [ipx]>>%DBINFO%
config -get "ipx ipx">nul
echo ipx=%CONFIG%>>%DBINFO%
if "%DBINFO%"=="CON" pause
echo Drives:>>%DBINFO%
mount>>%DBINFO%
if "%DBINFO%"=="CON" pause
set CONFIG=
set DBINFO=
