#pragma once

// Small disk images made by the tests themselves: a 1.44 MB FAT12 floppy, a partitioned FAT16 hard
// disk and an ISO 9660 CD image, each holding a few files in its root folder. Only what DOSBox
// needs to read them is written.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

namespace mvtest {

using ImageFile = QPair<QByteArray, QByteArray>; // 8.3 name in capitals, contents

namespace detail {

inline void put16(QByteArray &b, int at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}
inline void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}
inline void both16(QByteArray &b, int at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
    qToBigEndian(v, b.data() + at + 2);
}
inline void both32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
    qToBigEndian(v, b.data() + at + 4);
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An ISO 9660 directory record.
inline QByteArray isoRecord(const QByteArray &id, quint32 lba, quint32 size, bool folder)
{
    const int pad = id.size() % 2 == 0 ? 1 : 0;
    QByteArray r(33 + id.size() + pad, '\0');
    r[0] = char(r.size());
    both32(r, 2, lba);
    both32(r, 10, size);
    r[18] = char(120); // 2020
    r[19] = 1;
    r[20] = 1;
    r[25] = folder ? 2 : 0;
    both16(r, 28, 1);
    r[32] = char(id.size());
    r.replace(33, id.size(), id);
    return r;
}

} // namespace detail

// A 1.44 MB floppy with the files in its root folder (each file below 512 bytes per cluster is
// fine at any size the floppy holds).
inline bool makeFat12Floppy(const QString &path, const QList<ImageFile> &files)
{
    using namespace detail;
    QByteArray b(2880 * 512, '\0');
    b.replace(0, 11, QByteArray("\xEB\x3C\x90MSDOS5.0", 11));
    put16(b, 11, 512);
    b[13] = 1; // sectors per cluster
    put16(b, 14, 1); // reserved sectors
    b[16] = 2; // FATs
    put16(b, 17, 224);
    put16(b, 19, 2880);
    b[21] = char(0xF0);
    put16(b, 22, 9); // sectors per FAT
    put16(b, 24, 18);
    put16(b, 26, 2);
    b[38] = 0x29;
    put32(b, 39, 0x12345678);
    b.replace(43, 19, QByteArray("NO NAME    FAT12   "));
    b[510] = char(0x55);
    b[511] = char(0xAA);

    QByteArray fat(9 * 512, '\0');
    fat[0] = char(0xF0);
    fat[1] = char(0xFF);
    fat[2] = char(0xFF);
    const auto setFat = [&fat](int n, int v) {
        const int off = n * 3 / 2;
        if (n % 2 == 0) {
            fat[off] = char(v & 0xFF);
            fat[off + 1] = char((fat[off + 1] & 0xF0) | ((v >> 8) & 0x0F));
        } else {
            fat[off] = char((fat[off] & 0x0F) | ((v << 4) & 0xF0));
            fat[off + 1] = char((v >> 4) & 0xFF);
        }
    };
    QByteArray root(14 * 512, '\0');
    int cluster = 2;
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray name = files[i].first;
        const QByteArray data = files[i].second;
        const qsizetype dot = name.indexOf('.');
        const QByteArray base = (dot < 0 ? name : name.left(dot)).leftJustified(8, ' ', true);
        const QByteArray ext
            = (dot < 0 ? QByteArray() : name.mid(dot + 1)).leftJustified(3, ' ', true);
        root.replace(i * 32, 11, base + ext);
        root[i * 32 + 11] = 0x20;
        put16(root, i * 32 + 26, quint16(cluster));
        put32(root, i * 32 + 28, quint32(data.size()));
        const int clusters = qMax(1, int((data.size() + 511) / 512));
        for (int k = 0; k < clusters; ++k)
            setFat(cluster + k, k == clusters - 1 ? 0xFFF : cluster + k + 1);
        b.replace((33 + cluster - 2) * 512, data.size(), data);
        cluster += clusters;
    }
    b.replace(512, fat.size(), fat);
    b.replace(512 + fat.size(), fat.size(), fat);
    b.replace(19 * 512, root.size(), root);
    return writeAll(path, b);
}

// A hard disk of 10 cylinders, 16 heads and 63 sectors (a size DOSBox takes without -size) with
// one FAT16 partition from sector 63 holding the files (each at most 512 bytes) in its root folder.
inline bool makeFat16HardDisk(const QString &path, const QList<ImageFile> &files)
{
    using namespace detail;
    constexpr int kSectors = 10 * 16 * 63;
    constexpr int kStart = 63;
    constexpr int kFatSectors = 40;
    constexpr int kRootSectors = 32;
    QByteArray b(kSectors * 512, '\0');
    const int entry = 0x1BE;
    b[entry] = char(0x80);
    b[entry + 1] = 1;
    b[entry + 2] = 1;
    b[entry + 4] = 0x06; // FAT16
    b[entry + 5] = 15;
    b[entry + 6] = char(63 | ((9 >> 8) << 6));
    b[entry + 7] = 9;
    put32(b, entry + 8, kStart);
    put32(b, entry + 12, kSectors - kStart);
    b[510] = char(0x55);
    b[511] = char(0xAA);

    const int boot = kStart * 512;
    b.replace(boot, 11, QByteArray("\xEB\x3C\x90MSDOS5.0", 11));
    put16(b, boot + 11, 512);
    b[boot + 13] = 1; // sectors per cluster
    put16(b, boot + 14, 1); // reserved sectors
    b[boot + 16] = 2; // FATs
    put16(b, boot + 17, kRootSectors * 16);
    put16(b, boot + 19, kSectors - kStart);
    b[boot + 21] = char(0xF8);
    put16(b, boot + 22, kFatSectors);
    put16(b, boot + 24, 63);
    put16(b, boot + 26, 16);
    put32(b, boot + 28, kStart);
    b[boot + 36] = char(0x80);
    b[boot + 38] = 0x29;
    put32(b, boot + 39, 0x2468ACE0);
    b.replace(boot + 43, 19, QByteArray("NO NAME    FAT16   "));
    b[boot + 510] = char(0x55);
    b[boot + 511] = char(0xAA);

    QByteArray fat(kFatSectors * 512, '\0');
    put16(fat, 0, 0xFFF8);
    put16(fat, 2, 0xFFFF);
    QByteArray root(kRootSectors * 512, '\0');
    const int data = kStart + 1 + 2 * kFatSectors + kRootSectors;
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray name = files[i].first;
        const qsizetype dot = name.indexOf('.');
        const QByteArray base = (dot < 0 ? name : name.left(dot)).leftJustified(8, ' ', true);
        const QByteArray ext
            = (dot < 0 ? QByteArray() : name.mid(dot + 1)).leftJustified(3, ' ', true);
        const int cluster = 2 + i;
        root.replace(i * 32, 11, base + ext);
        root[i * 32 + 11] = 0x20;
        put16(root, i * 32 + 26, quint16(cluster));
        put32(root, i * 32 + 28, quint32(files[i].second.size()));
        put16(fat, cluster * 2, 0xFFFF);
        b.replace((data + cluster - 2) * 512, files[i].second.size(), files[i].second);
    }
    b.replace((kStart + 1) * 512, fat.size(), fat);
    b.replace((kStart + 1 + kFatSectors) * 512, fat.size(), fat);
    b.replace((kStart + 1 + 2 * kFatSectors) * 512, root.size(), root);
    return writeAll(path, b);
}

// The same hard disk with a FAT32 partition: its parameter block gives the FAT's size in 32 bits
// alone, as DOSBox-X's IMGMAKE writes it from 4 GB on.
inline bool makeFat32HardDisk(const QString &path)
{
    if (!makeFat16HardDisk(path, {}))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray b = file.readAll();
    b[0x1BE + 4] = char(0x0C);
    b[63 * 512 + 22] = 0;
    b[63 * 512 + 23] = 0;
    b[63 * 512 + 36] = 40;
    return file.seek(0) && file.write(b) == b.size();
}

// An ISO 9660 CD image named `volume` with the files in its root folder (each at most 2048 bytes).
inline bool makeIso9660(const QString &path, const QList<ImageFile> &files,
                        const QByteArray &volume = "GAMECD")
{
    using namespace detail;
    const int sectors = 22 + int(files.size());
    QByteArray s(sectors * 2048, '\0');
    const quint32 rootLba = 20;

    QByteArray pvd(2048, '\0');
    pvd[0] = 1;
    pvd.replace(1, 5, "CD001");
    pvd[6] = 1;
    pvd.replace(8, 32, QByteArray(32, ' '));
    pvd.replace(40, 32, volume.leftJustified(32, ' ', true));
    both32(pvd, 80, quint32(sectors));
    both16(pvd, 120, 1);
    both16(pvd, 124, 1);
    both16(pvd, 128, 2048);
    both32(pvd, 132, 10); // path table size
    put32(pvd, 140, 18);
    qToBigEndian(quint32(19), pvd.data() + 148);
    pvd.replace(156, 34, isoRecord(QByteArray(1, '\0'), rootLba, 2048, true));
    pvd.replace(190, 623, QByteArray(623, ' '));
    pvd.replace(813, 68, QByteArray(68, '0'));
    pvd[881] = 1;
    s.replace(16 * 2048, 2048, pvd);

    s[17 * 2048] = char(255);
    s.replace(17 * 2048 + 1, 5, "CD001");
    s[17 * 2048 + 6] = 1;

    // Path tables: the root folder alone.
    s[18 * 2048] = 1;
    put32(s, 18 * 2048 + 2, rootLba);
    put16(s, 18 * 2048 + 6, 1);
    s[19 * 2048] = 1;
    qToBigEndian(rootLba, s.data() + 19 * 2048 + 2);
    qToBigEndian(quint16(1), s.data() + 19 * 2048 + 6);

    QByteArray dir = isoRecord(QByteArray(1, '\0'), rootLba, 2048, true)
        + isoRecord(QByteArray(1, '\1'), rootLba, 2048, true);
    quint32 lba = 21;
    for (const ImageFile &file : files) {
        dir += isoRecord(file.first + ";1", lba, quint32(file.second.size()), false);
        s.replace(int(lba) * 2048, file.second.size(), file.second);
        ++lba;
    }
    s.replace(int(rootLba) * 2048, dir.size(), dir);
    return writeAll(path, s);
}

// The text a booter leaves on its floppy.
inline constexpr char kBooterMarker[] = "MVBOOTER-WROTE-ITS-DISK";

// A 1.44 MB floppy whose boot sector writes itself, marker and all, over the floppy's last sector
// through the BIOS and then idles for ever: a booted game that saves to its disk. The image holds
// the marker once before the boot and twice once the write is in the file. `readsBack` reads the
// sector back, which makes an emulator's image file put the write out at once; without it the
// write may wait in the emulator until it ends. `withFileSystem` false gives a floppy that is no
// FAT volume (its boot sector has no BIOS parameters, its FATs are empty).
inline bool makeWritingBooter(const QString &path, bool readsBack, bool withFileSystem = true)
{
    if (!makeFat12Floppy(path, {}))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray image = file.readAll();
    file.close();
    QByteArray code;
    const auto bytes = [&code](std::initializer_list<int> list) {
        for (const int b : list)
            code.append(char(b));
    };
    // cli; ds = es = ss = 0; sp = 7C00h; sti
    bytes({0xFA, 0x31, 0xC0, 0x8E, 0xD8, 0x8E, 0xC0, 0x8E, 0xD0, 0xBC, 0x00, 0x7C, 0xFB});
    // Write one sector from 0:7C00h to cylinder 79, head 1, sector 18 of drive A.
    bytes({0xB8, 0x01, 0x03, 0xBB, 0x00, 0x7C, 0xB9, 0x12, 0x4F, 0xBA, 0x00, 0x01, 0xCD, 0x13});
    if (readsBack) // and read it to 0:8000h
        bytes({0xB8, 0x01, 0x02, 0xBB, 0x00, 0x80, 0xB9, 0x12, 0x4F, 0xBA, 0x00, 0x01, 0xCD, 0x13});
    bytes({0xF4, 0xEB, 0xFD}); // hlt; jmp back to hlt
    code.append(kBooterMarker);
    image.replace(0, 3, QByteArray("\xEB\x3C\x90", 3));
    image.replace(0x3E, code.size(), code);
    if (!withFileSystem) {
        image.replace(3, 0x3E - 3, QByteArray(0x3E - 3, '\0'));
        image.replace(512, 18 * 512, QByteArray(18 * 512, '\0'));
    }
    return detail::writeAll(path, image);
}

// How often the booter's marker is in the image at `path`: 2 once the booter's write is there.
inline qsizetype booterMarkers(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count(kBooterMarker) : 0;
}

} // namespace mvtest
