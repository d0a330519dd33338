// The line reader under every list and settings file, and the texts it hands out into the slots,
// fed any bytes: read line by line from a device and from the bytes read whole, with the line
// limit the first byte chooses, each line taken as a slot text.

#include <vector>

#include <QBuffer>

#include "FuzzCommon.h"
#include "core/SlotText.h"
#include "data/TextBlocks.h"
#include "data/TextLineReader.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const qsizetype limits[] = {1, 2, 3, 7, 16, 63, 64, 65, 100, 1 << 20};
    const qsizetype limit = limits[data[0] % std::size(limits)];
    const bool blanks = data[0] & 0x80;
    const QByteArray bytes = mvfuzz::bytesOf(data + 1, size - 1);

    // From a device, as a file too large to be read whole is read.
    QByteArray fromDevice;
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        data::TextLineReader in(&buffer, limit);
        QByteArrayView line;
        while (true) {
            if (blanks && in.onlyBlankLinesLeft())
                break;
            if (!in.next(line))
                break;
            (void)data::TextLineReader::decode(line);
            fromDevice += line.toByteArray() + '\n';
        }
    }
    // From the bytes read whole, each line a slot text; the texts outlive the reader.
    QByteArray fromWhole;
    std::vector<SlotText> texts;
    {
        QByteArray whole = bytes;
        data::TextLineReader in(whole, limit);
        data::TextBlocks blocks(whole);
        QByteArrayView line;
        while (true) {
            if (blanks && in.onlyBlankLinesLeft())
                break;
            if (!in.next(line))
                break;
            fromWhole += line.toByteArray() + '\n';
            texts.push_back(blocks.take(line));
        }
    }
    QByteArray again;
    for (const SlotText &text : texts)
        again += text.toString().toUtf8();
    // Both ways read the same lines.
    if (fromDevice != fromWhole)
        __builtin_trap();
    return 0;
}
