#pragma once

// The program's routines for cleaning paths and one-line texts. Each takes the value and returns
// the cleaned value; none has side effects, so the list repairs, the mount-line builders, the
// configuration writer and the command-line builders can all use them.
//
// The path routines are for paths only: a whole mount line, command line or AUTOEXEC text may hold
// a
// "//" or a "~" that is not part of a path (a URL, a DOS switch, the user's own text), so callers
// clean each path before they put it into a line.

#include <QByteArrayView>
#include <QString>

#include "platform/PathForms.h"

namespace core {

// Every run of slashes becomes one slash ("a///b" gives "a/b"); a second call changes nothing.
QString collapseSlashes(const QString &path);

// A path that got "/Volumes" put in front twice ("/Volumes/Volumes/Disk/x") loses one of them.
// Only where stored paths are read relative to the volumes folder (macOS), and only the leading
// folders of the path, whole names compared without regard to letter case; elsewhere a folder
// called Volumes is a folder like any other and nothing changes.
QString removeDoubledVolumes(const QString &path,
                             bool volumeRelative = platform::kVolumeRelativePaths);

// A home-relative path that got a slash in front of its tilde ("/~/DOS/Keen") becomes "~/DOS/Keen".
// Only the start of the path is looked at: a folder named "~" further in is left alone.
QString removeSlashBeforeTilde(const QString &path);

// The one clean-up of a value kept on one line (a text field, a label, an imported description
// line, a value written to a list or configuration file). A line break or tab between words, or a
// run of them, becomes one blank ("a\r\nb" gives "a b"), so words do not run together; at the
// start or end of the text it goes. Every other control character (the rest of C0, DEL, C1) is
// removed. Everything else, letters of every script included, stays, and a text
// without control characters comes back as it was, so values round-trip byte for byte.
QString toSingleLine(const QString &text);

// True when `text` holds a character toSingleLine would change: a C0 or C1 control, DEL, or
// the Unicode line or paragraph separator.
bool hasControlCharacter(const QString &text);

// A character by its Unicode number, "U+00A0" (five or six digits beyond U+FFFF, "U+E0041"): the
// name of one that shows nothing or looks like another.
QString codePointName(char32_t c);

// Reads a text's tags (U+E0020 to U+E007F, one character after another): after a black flag they
// spell the region of its flag, up to the cancel tag, and are part of that emoji; any other tag
// shows nothing.
class FlagTags
{
public:
    // Whether `c`, the next character of the text, is a tag of a region's flag.
    bool ofAFlag(char32_t c)
    {
        const bool tag = m_open && c >= 0xE0020 && c <= 0xE007F;
        m_open = (tag && c != 0xE007F) || c == 0x1F3F4;
        return tag;
    }

private:
    bool m_open = false;
};

// A name the disk gave (a file's or folder's name) as the program shows it, so that it shows what
// it really is: the characters that write nothing yet turn the order of the text around them
// (the bidirectional embeddings, overrides, isolates and marks) or hide between its letters
// (zero-width blank, word joiner, byte-order mark, a tag but those of a region's flag) are
// written out as "<U+202E>", and control characters as their pictures ("\u241B" for ESC) or, in
// C1, written out the same way. Without such characters a name comes back as it was (half a
// character beyond U+FFFF, which no file name holds, shows as U+FFFD); the name on the disk is
// never changed, so what opens a file keeps the name itself (the zero-width joiners that some
// scripts write their words with stay).
QString shownName(const QString &name);

// A DOS text (a FILE_ID.DIZ, a readme) without its ANSI escape sequences: the ESC [ ... letter
// sequences that coloured it on a mailbox or under ANSI.SYS, and show as "[1;33m" beside the
// words anywhere else. A sequence that moves the cursor forward (ESC [ n C, which ANSI art draws
// its gaps with) leaves its n blanks, so that the columns after it stay in their places; every
// other goes whole. A text without ESC comes back as it was.
QString withoutAnsiSequences(const QString &text);

// Where a DOS text file's text ends: at its first Ctrl+Z (0x1A), as DOS's TYPE ends there. What
// follows is no text (a SAUCE record of the file's art, a copier's padding).
QByteArrayView dosTextBytes(QByteArrayView bytes);

// A user's value as it goes into a caption that Qt reads for an access key (a button, a check
// box, a group box, a menu item): every "&" doubled, so that it shows as itself.
QString escapeAccessKeys(const QString &value);

// The title of the window that a button or menu item opens, from the item's caption: without its
// access-key marks ("&&" stays one "&") and without the final "…" that says the item opens a
// window, which has no place in the window's own title.
QString titleOfOpenedWindow(const QString &caption);

// A caption without the final "…" (or "...", as a translation may write it) that says its item
// opens a window, and without the blanks around it.
QString withoutClosingEllipsis(const QString &caption);

// One of the program's own texts as DOS shows it: plain ASCII. Typographic quotes, dashes, the
// ellipsis and odd blanks become their ASCII forms, accented letters lose their accents, and
// whatever has no ASCII form becomes "?"; DOS would show their UTF-8 bytes as garbage.
QString toDosAscii(const QString &text);

} // namespace core
