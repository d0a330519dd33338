#pragma once

// The library of the benchmarks: games with every value of the games list set, as the lists of big,
// well-kept libraries have them.

#include <span>

#include <QString>

#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/GameRecordLayout.h"

namespace benchlib {

// A game as the program sets one up: a folder as drive C, a few description and AUTOEXEC lines,
// the usual settings.
inline void fillGame(GameSlot &g, qint64 n)
{
    const QString t = QString::number(n);
    g.ProfilShortname = QStringLiteral("GAME") + t;
    g.GameTitle = QStringLiteral("A game with a title of some length ") + t;
    g.DrivesMntType[1] = 1;
    g.Drivepathes[1] = QStringLiteral("~/DOS Games/Game ") + t;
    g.Drivelabels[1] = QStringLiteral("GAME");
    g.MntMinPath = g.Drivepathes[1].toString() + QStringLiteral("/GAME");
    g.Mntnumber = 1;
    g.Mntpath[0] = QStringLiteral("GAME");
    g.Mntpnt1 = g.Drivepathes[1];
    g.Mntpnt2 = QStringLiteral("GAME");
    g.ImgBoot = QStringLiteral("n");
    for (int d = 0; d < 6; ++d)
        g.ImgMntType[d] = QStringLiteral("file");
    g.Scalertype = QStringLiteral("normal2x");
    g.Fullresolution = QStringLiteral("original");
    g.Fensterresolution = QStringLiteral("original");
    g.machinetype = QStringLiteral("svga_s3");
    g.VMemSize = -1;
    g.VMemDelay = -1;
    g.SdlOutput = QStringLiteral("opengl");
    g.CpuCore = QStringLiteral("auto");
    g.CpuCyclType = QStringLiteral("auto");
    g.cpucycling = 3;
    g.MaxCpuCycles = 100;
    g.cycleup = 10;
    g.cycledown = 20;
    g.Priority = {QStringLiteral("higher"), QStringLiteral("normal")};
    g.CpuType = QStringLiteral("auto");
    g.Memsize = 16;
    g.MemEmsStr = QStringLiteral("true");
    g.MemVar = {true, true, true};
    g.MidiMpu401 = QStringLiteral("intelligent");
    g.MidiDevice = QStringLiteral("default");
    g.SndBase = QStringLiteral("220");
    g.SndCard = QStringLiteral("sb16");
    g.SndDMA = 1;
    g.SndHDMA = 5;
    g.Sndirq = 7;
    g.gusbase = QStringLiteral("240");
    g.gusrate = 44100;
    g.Ultradir = QStringLiteral("C:/ULTRASND");
    g.MixerRate = 44100;
    g.MixerLeftCrnt.fill(100);
    g.MixerRightCrnt.fill(100);
    g.MixerBuffersize = 1024;
    g.MixerPrebuffer = 20;
    g.OplRate = 44100;
    g.OplEmu = QStringLiteral("default");
    g.OplMode = QStringLiteral("auto");
    g.PCSpeakerStr = QStringLiteral("true");
    g.pcrate = 44100;
    g.tandysound = QStringLiteral("auto");
    g.tandyrate = 44100;
    g.kbdlayout = QStringLiteral("USA (Standard)");
    g.KbdCodpageString = QStringLiteral("437");
    g.Joysticktype = QStringLiteral("auto");
    g.MouseSensH = 100;
    g.MouseSensV = 100;
    g.GameGenre = n % 15;
    g.GameDeveloper = QStringLiteral("Some Developer");
    g.GamePublisher = QStringLiteral("Some Publisher");
    g.GameYear = QStringLiteral("1993");
    g.GameDescrCount = 3;
    for (int i = 0; i < 3; ++i)
        g.GameDescription[i]
            = QStringLiteral("A line of the game's description, number ") + QString::number(i);
    g.PathToGameFldr = g.MntMinPath;
    g.Gamefolder = QStringLiteral("GAME");
    g.GameExefile = QStringLiteral("GAME.EXE");
    for (int p = 0; p < 5; ++p)
        g.Netserial[p] = QStringLiteral("disabled");
    g.NicBase = QStringLiteral("300");
    g.Autoexec[0] = QStringLiteral("@echo off");
    g.Autoexec[1] = QStringLiteral("GAME.EXE");
    g.MountRamdiskAsDrive = QStringLiteral("R");
    g.DrivesLttrSysFiles = QStringLiteral("Z");
    g.DosVerMajor = QStringLiteral("5");
    g.DosVerMinor = QStringLiteral("0");
    g.DosVerBug = QStringLiteral("0");
}

// Every value the record has that the realistic game above leaves empty, set as well: the lists of
// big libraries are the ones whose games have been looked after, so every line carries something.
// Setting words repeat from game to game; names, paths and texts are the game's own.
inline void fillRemaining(std::span<const data::RecordLine> layout, GameSlot &g, qint64 n)
{
    const QString t = QString::number(n);
    for (const data::RecordLine &entry : layout) {
        const QString own = QLatin1String(entry.member) + u' ' + t;
        switch (entry.kind) {
        case data::LineKind::Title:
        case data::LineKind::Completion:
        case data::LineKind::CdIoctl:
            break;
        case data::LineKind::Boolean:
            entry.boolean(g, entry.index) = (n + entry.index) % 2 == 0;
            break;
        case data::LineKind::Integer:
        case data::LineKind::CdNumber:
            if (entry.integer(g, entry.index) == 0)
                entry.integer(g, entry.index) = entry.kind == data::LineKind::CdNumber ? 1 : 7;
            break;
        case data::LineKind::HardDiskImage:
            entry.integer(g, entry.index) = 1;
            fillRemaining(entry.gated, g, n);
            break;
        case data::LineKind::DriveFolder:
        case data::LineKind::Placeholder:
        case data::LineKind::Text:
        case data::LineKind::OldDrivePath:
        case data::LineKind::KeyboardLayout: {
            data::TextPlace text = entry.text(g, entry.index);
            if (text.isEmpty())
                text = own;
            if (entry.kind == data::LineKind::DriveFolder)
                fillRemaining(entry.gated, g, n);
            break;
        }
        case data::LineKind::Speaker:
        case data::LineKind::RamdiskLetter:
        case data::LineKind::FixedTrue:
        case data::LineKind::ToolboxDriveLetter:
            break;
        case data::LineKind::DescriptionLines:
            entry.integer(g, entry.index) = data::kLastListLine;
            for (int i = 0; i <= data::kLastListLine; ++i) {
                entry.text(g, i) = QStringLiteral("Line %1 of game %2").arg(i).arg(t);
            }
            break;
        case data::LineKind::AutoexecLines:
            for (int i = 0; i < data::kLastListLine; ++i)
                entry.text(g, i) = QStringLiteral("REM line %1").arg(i);
            break;
        }
    }
}

// A library of games whose texts are all their own (titles, paths, descriptions, every setting
// word), as a library of real games has few repeats: every text line of the record says which value
// it holds and for which game.
inline void makeTextsUnique(std::span<const data::RecordLine> layout, GameSlot &g, qint64 n)
{
    const QString t = QString::number(n);
    for (const data::RecordLine &entry : layout) {
        switch (entry.kind) {
        case data::LineKind::DriveFolder:
        case data::LineKind::Placeholder:
        case data::LineKind::Text:
        case data::LineKind::OldDrivePath:
            entry.text(g, entry.index) = QLatin1String(entry.member) + u' ' + t
                + (entry.index > 0 ? u'.' + QString::number(entry.index) : QString());
            makeTextsUnique(entry.gated, g, n);
            break;
        case data::LineKind::HardDiskImage:
            makeTextsUnique(entry.gated, g, n);
            break;
        case data::LineKind::AutoexecLines:
            for (int i = 0; i < data::kLastListLine; ++i)
                entry.text(g, i) = QStringLiteral("REM line %1 of game %2").arg(i).arg(t);
            break;
        default:
            break;
        }
    }
}

inline void fillBuiltIns()
{
    for (qint64 s = 1; s <= core::kLastIncludedSlot; ++s)
        slotAt(s).GameTitle = QStringLiteral("Built-in");
}

inline void fillLibrary(qint64 games, bool uniqueTexts = false)
{
    resetAppForTesting();
    App.NumberOfGames = core::kLastIncludedSlot + games;
    data::growForNumberOfGames();
    fillBuiltIns();
    for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s) {
        fillGame(slotAt(s), s);
        fillRemaining(data::gamesListRecordLayout(), slotAt(s), s);
        if (uniqueTexts)
            makeTextsUnique(data::gamesListRecordLayout(), slotAt(s), s);
        // The program keeps a game's key-mapper file in its captures folder; a start repairs any
        // other value and writes the list, which is not what a start with a kept list does.
        slotAt(s).PathToMapper = slotAt(s).capturesfldr;
    }
}

// The slots as start-up has them when it reads the list: the built-in games filled, nothing else.
inline void emptyLibrary()
{
    resetAppForTesting();
    data::sizeGameSlots();
    fillBuiltIns();
}

} // namespace benchlib
