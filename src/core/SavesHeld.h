#pragma once

// Work that changes the state in several steps and may ask the user on the way (the games list
// read again, a copy restored over it, a Toolbox list read) holds the background saves back while
// it goes: a save in between would write a list half read, or write it under the copy's name. A
// question that waits for the user outside such work holds nothing back.

namespace core {

class SavesHeld
{
public:
    SavesHeld();
    ~SavesHeld();
    SavesHeld(const SavesHeld &) = delete;
    SavesHeld &operator=(const SavesHeld &) = delete;

    // Whether such work is going on.
    static bool active();
};

} // namespace core
