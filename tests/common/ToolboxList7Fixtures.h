#pragma once

// Lists of the built-in entries in the previous format (format 7), written line by line from the
// format's tables, not from the program's record layout, so that a wrong table in the program
// shows. Every value differs from slot to slot and from the values the program gives the entries.

#include <algorithm>

#include <QByteArray>
#include <QList>

namespace mvtest {

struct ToolboxEntry7
{
    QByteArray title = "Old entry";
    // Drive C's folder and the entry's folder, in the ":" form of old Mac systems.
    QByteArray driveC = "HD:Toolbox:Entry";
    QByteArray speaker = "TRUE";
    QByteArray cpuCore = "full";
    QByteArray oplEmu = "old";
    QByteArray midiConfig = "coremidi";
    qint64 masterLeft = 250;
    // The counts as the file holds them: -1 no line, 45 thirty-one lines.
    qint64 descriptionCount = 2;
    qint64 autoexecCount = 3;
    QByteArray driveLetter = "Y:";
};

inline QByteArray number(qint64 n)
{
    return QByteArray::number(n);
}

// One record of slot `slot` of a list of revision `revision`.
inline QList<QByteArray> toolboxRecord7(int revision, int slot, const ToolboxEntry7 &e)
{
    const QByteArray s = number(slot);
    QList<QByteArray> l;
    // Entry lines and drives.
    l << "PROF" + s << "~/Captures/" + s << (slot % 2 ? "True" : "false") << "after the favourite";
    for (int j = 0; j < 6; ++j) {
        if (j == 1) {
            l << "1" << e.driveC + s << "LABEL" + s;
        } else if (j == 3) {
            l << "1"
              << "HD:CDs:Disc" + s << "NO LABEL 3";
        } else {
            l << "0"
              << "No Drive " + number(j) << "No Label " + number(j);
        }
    }
    l << "No OldDrivePath"
      << "0";
    for (int j = 0; j < 3; ++j) {
        l << (j == 1 ? "True" : "False") << "50" + number(j) + s;
        if (revision >= 2 && revision <= 5)
            l << "dropped";
        if (revision >= 2)
            l << "ovl" + number(j) + s;
    }
    // The first CD-ROM drive, the one with a folder, carries the options.
    for (int c = 0; c < 3; ++c)
        l << (c == 0 ? "true" : "False") << number(2 - c);
    l << "True"
      << "false" << e.driveLetter;
    // Display, CPU and memory.
    l << "True"
      << "False"
      << "True"
      << "dropped"
      << "True"
      << "hq2x"
      << "1024x768"
      << "800x600"
      << "vgaonly"
      << "4"
      << "2";
    if (revision >= 2)
        l << "1"
          << "True"
          << "False"
          << "True";
    l << "False"
      << "opengl"
      << "1"
      << "0"
      << "1";
    if (revision >= 3)
        l << "True"
          << "direct3d";
    if (revision >= 4)
        l << "opengles2";
    l << "True"
      << "full_ram"
      << "False"
      << "600";
    l << "1" << e.cpuCore << "fixed"
      << "40" + s << "10"
      << "20"
      << "higher"
      << "pause"
      << "2"
      << "486_slow"
      << "False"
      << "3000"
      << "50"
      << "10000"
      << "True"
      << "False"
      << "True";
    l << "32"
      << "True"
      << "False"
      << "True"
      << "dropped"
      << "True"
      << "64";
    // Sound, keyboard and input devices.
    l << "intelligent"
      << "default" << e.midiConfig << "220"
      << "sb16"
      << "1"
      << "5"
      << "7"
      << "True"
      << "240"
      << "3";
    if (revision < 4)
        l << "dropped";
    l << "5";
    if (revision < 4)
        l << "dropped";
    l << "44100"
      << "C:\\ULTRASND"
      << "22050";
    for (int ch = 0; ch < 6; ++ch)
        l << (ch == 2 ? "False" : "True") << (ch == 4 ? "True" : "False")
          << (ch == 0 ? number(e.masterLeft) : number(100 + ch)) << number(150 + ch);
    l << "True"
      << "1024"
      << "25"
      << "49716" << e.oplEmu << "auto"
      << "True"
      << "False" << e.speaker << "22050"
      << "True"
      << "auto"
      << "22050";
    l << "fr"
      << "True"
      << "850"
      << "cp850"
      << "2"
      << "dropped"
      << "False"
      << "5"
      << "False"
      << "~/Mapper/" + s << "True"
      << "True"
      << "False"
      << "True"
      << "False"
      << "4axis"
      << "True"
      << "12"
      << "90";
    if (revision >= 2)
        l << "True"
          << "70";
    l << "True";
    // Game, network, AUTOEXEC and DOS.
    l << (e.title.isEmpty() ? QByteArray() : e.title + " " + s) << "1"
      << "icon" + s + ".png"
      << "dropped"
      << "7"
      << "Dev" + s << "Pub" + s << "1993" << number(e.descriptionCount);
    for (qint64 k = 0; k <= std::min<qint64>(e.descriptionCount, 30); ++k)
        l << "Description " + number(k) + " of " + s;
    l << e.driveC + s << "ENTRY"
      << "ENTRY" + s + ".EXE";
    for (int p = 0; p < 6; ++p) {
        if (p == 0)
            l << "True"
              << "-p" + s;
        else if (p == 4)
            l << "False"
              << "";
        else
            l << "False"
              << "NO GAME EXE PARAMETER";
    }
    l << "False"
      << "300"
      << "AC:DE:48:00:00:" + s << "list";
    l << "True" << number(e.autoexecCount);
    if (e.autoexecCount >= 1) {
        for (qint64 k = 0; k <= std::min<qint64>(e.autoexecCount, 30); ++k)
            l << (k == 1 ? QByteArray() : "echo " + number(k) + " of " + s);
    }
    l << "C:\\UTIL"
      << "True"
      << "6"
      << "22" << s;
    return l;
}

// A whole list: `revision`, `count`, and the records of the slots `first` on, one per entry.
inline QByteArray toolboxList7(int revision, int first, const QList<ToolboxEntry7> &entries,
                               qint64 count = -1)
{
    QList<QByteArray> lines;
    lines << number(revision) << number(count >= 0 ? count : entries.size());
    for (int i = 0; i < entries.size(); ++i)
        lines << toolboxRecord7(revision, first + i, entries[i]);
    return lines.join('\n') + '\n';
}

// The entries of a whole list, slot by slot, with the counts of the description and AUTOEXEC lines
// the format allows at their edges on the first three.
inline QList<ToolboxEntry7> toolboxEntries7(int count)
{
    QList<ToolboxEntry7> entries(count);
    entries[0].descriptionCount = 45;
    entries[1].descriptionCount = -1;
    entries[1].autoexecCount = 0;
    entries[2].autoexecCount = 31;
    entries[2].speaker = "impulse";
    return entries;
}

} // namespace mvtest
