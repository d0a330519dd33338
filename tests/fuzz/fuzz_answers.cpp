// The readers of what comes from outside the program's files: the message a second start of the
// program hands the running one, and an emulator's version answer and version texts. The first
// byte chooses the reader.

#include "FuzzCommon.h"
#include "core/NumericVersion.h"
#include "core/VersionNumbers.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/InfoPlist.h"
#include "emulator/VersionQuery.h"
#include "emulator/VersionReaders.h"
#include "startup/DocumentHandOver.h"

// Runs once, before the first input. With a seeds folder set, it writes one hand-over message
// under selector 0 and three version texts under selector 1, which are the two sides of the parity
// test in LLVMFuzzerTestOneInput.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    if (!mvfuzz::seedsFolder().isEmpty()) {
        mvfuzz::putSeed(
            QStringLiteral("handover"), 0,
            startup::handOverMessage({{QStringLiteral("/home/ann/Games/KEEN.MvGamesX64"),
                                       QStringLiteral("/tmp/a b.conf")},
                                      QByteArray("launcher/Morvalinth/1-0-host_TIME12")}));
        mvfuzz::putSeed(QStringLiteral("dosbox"), 1,
                        "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n");
        mvfuzz::putSeed(QStringLiteral("staging"), 1,
                        "dosbox-staging, version 0.80.1\n\nCopyright (C) 2020-2022 The DOSBox "
                        "Staging Team\nLicense GPLv2+\n");
        mvfuzz::putSeed(QStringLiteral("x"), 1,
                        "DOSBox-X version 2022.12.26 SDL2, 64-bit\nBuild date/time: Dec 26 2022\n");
        // Ends the process here, so a run that writes seeds feeds no input to the readers.
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no selector, and `size - 1` would wrap round to a huge length.
    if (size < 1)
        return 0;
    // A copy of the input without its selector; an input of one byte gives the readers an empty
    // array.
    const QByteArray bytes = mvfuzz::bytesOf(data + 1, size - 1);
    // Only parity counts: 0, 2 and 254 reach the hand-over reader, 1, 3 and 255 the version
    // readers.
    if (data[0] % 2 == 0) {
        (void)startup::readHandOverMessage(bytes);
        return 0;
    }
    // Bytes that are not valid UTF-8 become replacement characters here, and every version reader
    // below gets this same text.
    const QString text = QString::fromUtf8(bytes);
    const emulator::VersionAnswer answer = emulator::parseVersionAnswer(text);
    (void)answer;
    (void)emulator::dbxVersionFromAnswer(text);
    (void)emulator::stagingVersionDigits(text);
    (void)emulator::infoPlistLinesFromVersionOutput(text);
    (void)core::numericVersionOfText(text, 100);
    (void)core::leadingInteger(text);
    (void)core::leadingReal(text);
    return 0;
}
