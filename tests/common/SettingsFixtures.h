#pragma once

// Files of the previous formats of the settings files, written line for line from the tables of
// those formats, for the readers' tests.

#include <QString>
#include <QStringList>

namespace mvtest {

// A previous-format file, line for line as its table lays it out: revision 2 has 73 lines, revision
// 1 has 72 (no DOSBox Staging line). The lines with no counterpart hold text that must change
// nothing.
inline QStringList prefs70Lines(int revision)
{
    QStringList l;
    l << QString::number(revision) << "41"
      << "2015"
      << "~/Old Toolbox"
      << "Old.conf"
      << "German"
      << "~/OldCaptures"
      << "~/old.map"
      << "/old/images"
      << "Old C";
    l << "1"
      << "2";
    l << "20"
      << "21"
      << "22"
      << "23"
      << "24"
      << "25";
    l << "true"; // mvminimize
    l << "True"; // no counterpart
    l << "73";
    l << "TRUE"
      << "false"
      << "True"
      << "False"
      << "true"
      << "False"
      << "True";
    l << "900"
      << "600";
    l << "True"
      << "12345"
      << "junk"
      << ""
      << "-7"; // five lines without counterpart
    for (int w = 0; w < 3; ++w)
        l << QString::number(100 + w) << QString::number(110 + w) << QString::number(120 + w)
          << QString::number(130 + w);
    l << "9"
      << "10"
      << "11"
      << "12";
    l << "/old/dosbox"
      << "False"
      << ""
      << "/old/boxer"
      << "/boxer/exe"
      << "/old/dbgl"
      << "/old/vadi"
      << "2014-1-27"
      << "/old/dblv"
      << "/old/dbx";
    if (revision > 1)
        l << "/old/staging";
    l << "/old/lang.lng"
      << "True"
      << "False"
      << "True"
      << "5"
      << "True"
      << "y:"
      << "False"
      << "True"
      << "True"
      << "False";
    return l;
}

// The lines of a previous-format file, laid out as its tables give them: drive C with a path
// (n = 1) and an AUTOEXEC count of 2. The lines of that format with no counterpart hold "skipped",
// which no value may take.
inline QStringList previousFormatLines(const QString &revision)
{
    QStringList l;
    l << revision;
    l << "1"
      << "No Drive 0"
      << "Floppy";
    l << "1"
      << "~/DOS"
      << "~/"
      << "2"
      << "DOS"
      << "Keen"
      << ""
      << ""
      << "~/DOS"
      << "Keen"
      << "No Label 1";
    for (int j = 2; j < 6; ++j)
        l << "0" << QStringLiteral("no drive %1").arg(j) << QStringLiteral("No Label %1").arg(j);
    l << "No OldDrivePath"
      << "1";
    l << "True"
      << "250"
      << "False"
      << ""
      << "true"
      << "100";
    l << "True"
      << "1"
      << "false"
      << "7"
      << "False"
      << "0";
    l << "True"
      << "True";
    // Display, 36+8n to 57+8n
    l << "True"
      << "False"
      << "TRUE"
      << "False"
      << "normal3x"
      << "1920x1080"
      << "800x600"
      << "svga_s3"
      << "8"
      << "5"
      << "4"
      << "True"
      << "False"
      << "True"
      << "False"
      << "opengl"
      << "1"
      << "2"
      << "1"
      << "True"
      << "opengles"
      << "linear";
    // CPU, 58+8n to 74+8n; the maximum-cycles line is not taken over
    l << "3"
      << "dynamic"
      << "fixed"
      << "12000"
      << "5"
      << "10"
      << "higher"
      << "lowest"
      << "250"
      << "486"
      << "True"
      << "rm"
      << "80"
      << "limit"
      << "True"
      << "False"
      << "True";
    // Memory with an empty EMS text, then a line of its own
    l << "32"
      << ""
      << "True"
      << "True"
      << "False"
      << "skipped";
    l << "intelligent"
      << "fluidsynth"
      << "cfg"
      << "True";
    l << "220"
      << "sb16"
      << "1"
      << "5"
      << "7"
      << "True"
      << "240"
      << "3"
      << "5"
      << "44100"
      << "1"
      << "C:/ULTRASND"
      << "48000";
    for (int c = 0; c < 6; ++c)
        l << (c % 2 ? "False" : "True") << (c == 5 ? "True" : "False") << QString::number(90 - c)
          << QString::number(80 - c);
    l << "1024"
      << "20"
      << "49716"
      << "compat"
      << "opl3"
      << "True"
      << "False";
    l << "True"; // the PC speaker as a switch
    l << "22050"
      << "True"
      << "auto"
      << "11025"
      << "False";
    l << "German"
      << "True"
      << "850"
      << "cp850"
      << "4"
      << "skipped"
      << "False"
      << "129"
      << "True"
      << "False"
      << "True"
      << "False"
      << "True"
      << "False"
      << "fcs"
      << "150"
      << "True"
      << "-60"
      << "True";
    for (int i = 0; i < 16; ++i)
        l << "skipped";
    // Network, 170+8n on
    l << "True"
      << "192.168.0.1"
      << "False"
      << "True"
      << "213";
    for (int p = 0; p < 5; ++p) {
        l << QStringLiteral("nullmodem%1").arg(p) << "skipped"
          << "True"
          << "False"
          << "True"
          << "False"
          << "True"
          << "False" << QString::number(10 + p) << QString::number(20 + p)
          << QStringLiteral("server%1").arg(p) << "True"
          << "False"
          << "True" << QString::number(2300 + p) << QStringLiteral("ttyS%1").arg(p)
          << QString::number(5000 + p) << "19200"
          << "7"
          << "e"
          << "2";
    }
    l << "ttyS0"
      << "No Directserialname"
      << ""
      << "NO DIRECTSERIALNAME"
      << "ttyUSB1"
      << "No Directserialname"
      << "No Directserialname"
      << "No Directserialname";
    for (int p = 0; p < 5; ++p)
        l << QString::number(40 + p) << "True" << QString::number(p)
          << QStringLiteral("dev%1").arg(p);
    l << "5";
    l << "True"
      << "read"
      << "False"
      << "600";
    l << "True"
      << "2"
      << "mount c ~/dos"
      << "c:"
      << "";
    l << "3"
      << "True"
      << "1"
      << "Z"
      << "2001"
      << "2"
      << "3"
      << "1"
      << "C:\\BIN"
      << "True"
      << "6"
      << "22"
      << "";
    return l;
}

} // namespace mvtest
