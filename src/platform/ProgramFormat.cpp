/*
 * Works out from a file's first 256 bytes whether the kernel would execute it. execCheckOf() asks
 * in a fixed order, and the first answer ends it: a "#!" line, a binfmt_misc handler, an ELF
 * header, its match with the running process, and last the loader the file names. What cannot be
 * settled, such as a file that does not open, leaves ExecRefusal::None. On systems other than
 * Linux the answer is always None.
 */
#include "platform/ProgramFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace platform {

namespace {

#ifdef Q_OS_LINUX

// These offsets are the same in 32-bit and 64-bit ELF files; the header fields further on move
// with the width, so loaderOf() picks their places itself.
constexpr int kElfClass = 4;
constexpr int kElfData = 5;
constexpr int kElfType = 16;
constexpr int kElfMachine = 18;
constexpr quint16 kElfExecutable = 2;
constexpr quint16 kElfShared = 3;
constexpr quint32 kProgramInterpreter = 3;
constexpr quint16 kMachine386 = 3;
constexpr quint16 kMachineArm = 40;
constexpr quint16 kMachineX8664 = 62;
constexpr quint16 kMachineAarch64 = 183;

// A machine of 0 stands for "no ELF header read"; execCheckOf() tests that field alone.
struct ElfKind
{
    char elfClass = 0;
    char data = 0;
    quint16 machine = 0;
};

// Bytes are taken from the most significant down: 3E 00 in a little-endian file is read as 00,
// then 3E, giving 62. The caller must have checked that `at + size` lies within `bytes`.
quint64 readNumber(const QByteArray &bytes, qsizetype at, int size, bool bigEndian)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        // Without quint8 a byte such as B7 could widen to a negative number and set all the higher
        // bits of the value.
        const auto byte = quint8(bytes.at(at + (bigEndian ? i : size - 1 - i)));
        value = (value << 8) | byte;
    }
    return value;
}

ElfKind kindOf(const QByteArray &header)
{
    ElfKind kind;
    // 20 bytes reach just to the end of the machine field (18 + 2). The literal is split because
    // the E after \x7f would be read as one more hex digit.
    if (header.size() < 20
        || !header.startsWith("\x7f"
                              "ELF"))
        return kind;
    kind.elfClass = header.at(kElfClass);
    kind.data = header.at(kElfData);
    kind.machine = quint16(readNumber(header, kElfMachine, 2, kind.data == 2));
    return kind;
}

// The kind of program this process is, which the kernel runs for sure.
const ElfKind &ownKind()
{
    // Read once and kept, a failed read too: the machine then stays 0 and no ELF file is compared
    // with it.
    static const ElfKind kind = [] {
        QFile self(QStringLiteral("/proc/self/exe"));
        return self.open(QIODevice::ReadOnly) ? kindOf(self.read(64)) : ElfKind();
    }();
    return kind;
}

// The 32-bit programs the usual 64-bit kernels run beside their own.
bool runsBeside(const ElfKind &own, const ElfKind &other)
{
    return (own.machine == kMachineX8664 && other.machine == kMachine386)
        || (own.machine == kMachineAarch64 && other.machine == kMachineArm);
}

// Whether a handler the system was given for a format of its own (binfmt_misc) takes the file
// whose first bytes are `head`.
bool systemHandlerTakes(const QString &path, const QByteArray &head)
{
    const QDir handlers(QStringLiteral("/proc/sys/fs/binfmt_misc"));
    QFile status(handlers.filePath(QStringLiteral("status")));
    if (!status.open(QIODevice::ReadOnly) || !status.readAll().startsWith("enabled"))
        return false;
    const QStringList names = handlers.entryList(QDir::Files | QDir::System);
    for (const QString &name : names) {
        if (name == QLatin1String("status") || name == QLatin1String("register"))
            continue;
        QFile entry(handlers.filePath(name));
        if (!entry.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = entry.readAll().split('\n');
        if (lines.isEmpty() || lines.first().trimmed() != "enabled")
            continue;
        qsizetype offset = 0;
        QByteArray magic;
        QByteArray mask;
        for (const QByteArray &line : lines) {
            if (line.startsWith("extension ")) {
                const QString extension = QString::fromLocal8Bit(line.mid(10).trimmed());
                if (!extension.isEmpty() && path.endsWith(extension))
                    return true;
            } else if (line.startsWith("offset ")) {
                offset = line.mid(7).trimmed().toLongLong();
            } else if (line.startsWith("magic ")) {
                magic = QByteArray::fromHex(line.mid(6).trimmed());
            } else if (line.startsWith("mask ")) {
                mask = QByteArray::fromHex(line.mid(5).trimmed());
            }
        }
        // An entry that goes by extension has no magic and ends here, as does a pattern reaching
        // past the bytes read.
        if (magic.isEmpty() || offset < 0 || offset + magic.size() > head.size())
            continue;
        bool matches = true;
        for (qsizetype i = 0; i < magic.size() && matches; ++i) {
            const char byte = head.at(offset + i);
            // Only the bits set in the mask count: a file byte 03 under the mask FE gives 02 and
            // matches a magic byte 02. Bytes beyond the end of the mask are compared whole.
            const char masked = i < mask.size() ? char(byte & mask.at(i)) : byte;
            matches = masked == magic.at(i);
        }
        if (matches)
            return true;
    }
    return false;
}

// The loader a program of this system's kind names, empty when it names none or cannot be read.
QString loaderOf(QFile &file, const QByteArray &header)
{
    const bool wide = header.at(kElfClass) == 2;
    const bool bigEndian = header.at(kElfData) == 2;
    // The full header is 64 or 52 bytes long; kindOf() made sure of 20 only, and the fields read
    // next lie beyond those.
    if (header.size() < (wide ? 64 : 52))
        return {};
    const quint64 table = readNumber(header, wide ? 32 : 28, wide ? 8 : 4, bigEndian);
    const quint64 entrySize = readNumber(header, wide ? 54 : 42, 2, bigEndian);
    const quint64 count = readNumber(header, wide ? 56 : 44, 2, bigEndian);
    // The least entry sizes keep the fields read below inside their entry. With a two-byte entry
    // size and at most 1024 entries, the table read stays under 64 MiB.
    if (entrySize < (wide ? 56u : 32u) || count == 0 || count > 1024 || !file.seek(qint64(table)))
        return {};
    const QByteArray entries = file.read(qint64(entrySize * count));
    if (quint64(entries.size()) < entrySize * count)
        return {};
    for (quint64 i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(i * entrySize);
        if (readNumber(entries, at, 4, bigEndian) != kProgramInterpreter)
            continue;
        const quint64 place = readNumber(entries, at + (wide ? 8 : 4), wide ? 8 : 4, bigEndian);
        const quint64 size = readNumber(entries, at + (wide ? 32 : 16), wide ? 8 : 4, bigEndian);
        if (size < 2 || size > 4096 || !file.seek(qint64(place)))
            return {};
        const QByteArray name = file.read(qint64(size));
        // The stored size counts the closing zero: "/lib64/ld-linux-x86-64.so.2" has 27 characters
        // and a size of 28, and is cut at 27.
        const qsizetype end = name.indexOf('\0');
        return QFile::decodeName(end < 0 ? name : name.left(end));
    }
    return {};
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

#endif

} // namespace

ExecCheck execCheckOf(const QString &path)
{
    ExecCheck check;
#ifdef Q_OS_LINUX
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return check;
    // What binfmt_misc and the kernel's own formats look at.
    const QByteArray head = file.read(256);
    if (head.startsWith("#!")) {
        // "#! /bin/sh -e" becomes "/bin/sh -e" and is cut at the first blank, leaving "/bin/sh".
        const QByteArray line = head.mid(2).split('\n').first().trimmed();
        qsizetype cut = line.size();
        for (const char blank : {' ', '\t'}) {
            const qsizetype at = line.indexOf(blank);
            if (at >= 0 && at < cut)
                cut = at;
        }
        const QByteArray interpreter = line.left(cut);
        // A name without a folder is looked for where the run starts, which is not known here.
        if (interpreter.startsWith('/') && !isExecutableFile(QFile::decodeName(interpreter))) {
            check.refusal = ExecRefusal::MissingLoader;
            check.loader = QFile::decodeName(interpreter);
        } else if (interpreter.isEmpty()) {
            check.refusal = ExecRefusal::NotAProgram;
        }
        return check;
    }
    // Asked before the ELF checks, which would refuse a program for another processor, or a file
    // that is no ELF at all, though a handler runs it.
    if (systemHandlerTakes(path, head))
        return check;
    const ElfKind kind = kindOf(head);
    if (kind.machine == 0) {
        check.refusal = ExecRefusal::NotAProgram;
        return check;
    }
    const ElfKind &own = ownKind();
    if (own.machine == 0)
        return check;
    const quint16 type = quint16(readNumber(head, kElfType, 2, kind.data == 2));
    if (type != kElfExecutable && type != kElfShared) {
        check.refusal = ExecRefusal::NotAProgram;
        return check;
    }
    const bool same
        = kind.machine == own.machine && kind.elfClass == own.elfClass && kind.data == own.data;
    // A 32-bit program that runs beside this one leaves with None here, so loaderOf() is given
    // only headers of this process's own kind.
    if (!same) {
        if (!runsBeside(own, kind))
            check.refusal = ExecRefusal::OtherProcessor;
        return check;
    }
    const QString loader = loaderOf(file, head);
    // A statically linked program names no loader; the empty text fails the first test and nothing
    // is refused.
    if (loader.startsWith(QLatin1Char('/')) && !QFileInfo::exists(loader)) {
        check.refusal = ExecRefusal::MissingLoader;
        check.loader = loader;
    }
#else
    Q_UNUSED(path)
#endif
    return check;
}

} // namespace platform
