#pragma once

// Games lists of the previous format (format 7) written line by line from the format's tables, not
// from the program's record layout, so that a wrong table in the program shows.

#include <QByteArray>
#include <QList>

namespace mvtest {

// What a record of the fixtures holds beyond the least a record can.
struct Game
{
    QByteArray title = "Game";
    bool full = false;
    // Of a full record: drive C's folder (also the game folder), its mount point and the program.
    // The mount point is followed by the CD-ROM drive's set of mount-point lines, which the reader
    // takes last.
    QByteArray driveC = "HD:Games:Quest";
    QByteArray mountPoint = "HD:Games";
    QByteArray program = "QUEST.EXE";
};

// One record, written line by line from the format's tables (not from the program's layout, so
// that a wrong table in the program shows).
// With `imageFolder`, CD-ROM drive 3 takes its images from that folder ("fldr").
inline QList<QByteArray> record7(int revision, const Game &game, const QByteArray &imageFolder = {})
{
    QList<QByteArray> l;
    const bool full = game.full;
    l << "PROF"
      << "~/Captures"
      << "True"
      << "ignored line 4";
    for (int j = 0; j < 6; ++j) {
        l << (full && (j == 1 || j == 3) ? "1" : "0");
        if (full && (j == 1 || j == 3)) {
            l << (j == 1 ? game.driveC : "~/CD" + QByteArray::number(j));
            const QByteArray m = QByteArray::number(j);
            l << "min" + m << m << "p0" + m << "p1" + m << "p2" + m << "p3" + m
              << (j == 1 ? game.mountPoint : "~/Mount3") << "pnt2-" + m;
        } else {
            l << "No Drive " + QByteArray::number(j);
        }
        l << (full && j == 4 ? "No Label 3" : "No Label " + QByteArray::number(j));
    }
    l << "No OldDrivePath"
      << "1";
    for (int j = 0; j < 3; ++j) {
        l << "True"
          << "50" + QByteArray::number(j);
        if (revision >= 2 && revision <= 4)
            l << "dropped";
        if (revision >= 2)
            l << "ovl" + QByteArray::number(j);
    }
    for (int c = 0; c < 3; ++c)
        l << "true" << QByteArray::number(c + 1);
    l << "True"
      << "n";
    for (int j = 0; j < 6; ++j)
        l << "False"
          << "TRUE"
          << "512"
          << "63"
          << "16"
          << "142"
          << "9"
          << "0"
          << "512"
          << "127"
          << "16"
          << "2000" << (j == 3 && !imageFolder.isEmpty() ? "fldr" : "file");
    l << "0"
      << ""
      << ""
      << ""
      << ""
      << ""
      << ""
      << "";
    l << (full ? "1" : "0");
    if (full)
        l << "~/Images"
          << "hd.img";
    l << (full ? "1" : "2");
    if (full)
        l << "~/Images"
          << "hd2.img";
    for (int j = 3; j < 6; ++j)
        l << "0" << (j == 3 ? imageFolder : QByteArray()) << ""
          << ""
          << ""
          << ""
          << ""
          << "";
    l << "False";
    // Display and CPU.
    l << "True"
      << "False"
      << "True"
      << "False"
      << "normal2x"
      << "640x480"
      << "800x600"
      << "svga_s3"
      << "8"
      << "0";
    if (revision >= 2)
        l << "1"
          << "True"
          << "True"
          << "True";
    l << "False"
      << "opengl"
      << "2"
      << "0"
      << "1"
      << "True"
      << "full"
      << "True"
      << "600";
    if (revision >= 3)
        l << "True"
          << "metal";
    if (revision >= 4)
        l << "opengles2";
    l << "0"
      << "auto"
      << "value"
      << "30"
      << "10"
      << "20"
      << "higher"
      << "pause"
      << "2"
      << "486_slow"
      << "False"
      << "3000"
      << "1"
      << "50"
      << "True"
      << "False"
      << "True";
    // Memory and sound.
    l << "16"
      << ""
      << "True"
      << "true"
      << "True"
      << "dropped"
      << "False"
      << "64"
      << "intelligent"
      << "coremidi"
      << ""
      << "False"
      << "220"
      << "sb16"
      << "1"
      << "5"
      << "7"
      << "False"
      << "240"
      << "3";
    if (revision <= 3)
        l << "dropped";
    l << "5";
    if (revision <= 3)
        l << "dropped";
    l << "44100"
      << "0"
      << "C:/ULTRASND"
      << "44100";
    if (revision <= 3)
        l << "dropped";
    for (int ch = 0; ch < 6; ++ch)
        l << "True"
          << "False" << QByteArray::number(100 + ch) << QByteArray::number(250 + ch);
    l << "1024"
      << "25"
      << "44100"
      << "old"
      << "auto"
      << "False"
      << "False" << (full ? "discrete" : "TRUE") << "44100"
      << "False"
      << "auto"
      << "44100"
      << "True";
    // Input and game.
    l << "gr"
      << "True"
      << "850"
      << "cp850"
      << "3"
      << "dropped"
      << "False"
      << "129"
      << "False"
      << ""
      << "True"
      << "False"
      << "False"
      << "False"
      << "False"
      << "4axis_2"
      << "False"
      << "10"
      << "100";
    if (revision >= 2)
        l << "True"
          << "80";
    l << "True";
    l << game.title << "2"
      << "icon.png"
      << "dropped"
      << "3"
      << "Dev"
      << "Pub"
      << "1992";
    if (full)
        l << "2"
          << "line 0"
          << "line 1"
          << "line 2";
    else
        l << "-1";
    l << (full ? game.driveC : "/Games") << "QUEST" << (full ? game.program : "QUEST.EXE");
    for (int p = 0; p < 6; ++p)
        l << (p == 0 ? "True" : "False") << (p == 0 ? "-s" : "no game EXE parameter");
    // Network, AUTOEXEC and the rest.
    l << "False"
      << ""
      << "False"
      << "False"
      << "213";
    for (int j = 0; j < 5; ++j)
        l << "modem"
          << "dropped"
          << "True"
          << "False"
          << "False"
          << "False"
          << "False"
          << "False" << QByteArray::number(j) << "0"
          << "server"
          << "False"
          << "False"
          << "False"
          << "23"
          << "ttyS" + QByteArray::number(j) << "23"
          << "9600"
          << "8"
          << "N"
          << "1"
          << "0"
          << "False"
          << "-1"
          << "dev";
    l << "False"
      << "300"
      << "AC:DE:48:88:99:AA"
      << "list";
    l << "False"
      << "True";
    if (full)
        l << "3"
          << "echo a"
          << ""
          << "echo c"
          << "echo d";
    else
        l << "0";
    l << "5"
      << "False"
      << "1"
      << "Z"
      << "1990"
      << "1"
      << "2"
      << "0"
      << "C:\\UTIL"
      << "6"
      << "22"
      << "1";
    return l;
}

inline QByteArray list7(int revision, const QList<QList<QByteArray>> &records, qint64 lastSlot = -1)
{
    QList<QByteArray> lines;
    lines << QByteArray::number(revision)
          << QByteArray::number(lastSlot >= 0 ? lastSlot : 13 + records.size());
    for (const QList<QByteArray> &r : records)
        lines << r;
    return lines.join('\n') + '\n';
}

} // namespace mvtest
