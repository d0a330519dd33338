#pragma once

// The code pages DOSBox-X reads host file names in. DOSBox-X 2023.03.31 turns a host name from
// UTF-8 into the code page DOS is in and does not list an entry whose name it cannot turn (a name
// that is not UTF-8, or one with a character the code page lacks). A character it turns into one
// of the control bytes below 0x20 becomes "_" in a short name made up for the entry.

#include <span>

namespace mounting {

struct CodePageChar
{
    char16_t unicode;
    unsigned char byte; // 0: a control byte, which a DOS name cannot hold
};

struct FileNamePage
{
    int codePage;
    // The characters beyond ASCII the code page turns into a byte, sorted; empty where DOSBox-X
    // lists only names of ASCII characters.
    std::span<const CodePageChar> chars;
};

// The code page `codePage` as DOSBox-X 2023.03.31 reads file names in it; nullptr for a code
// page it was not seen to load.
const FileNamePage *dosboxXFileNamePage(int codePage);

// Every code page of dosboxXFileNamePage, by number.
std::span<const FileNamePage> dosboxXFileNamePages();

} // namespace mounting
