#pragma once

#include <QString>

namespace rostrix {

// The exit statuses of every rostrix-cli command: one table, so a script
// reads the same status the same way whatever the command.
struct ExitCode {
    static constexpr int Success = 0;     // done; every file asked for is written
    static constexpr int BadInput = 2;    // usage, a file that cannot be read or written
    static constexpr int OverLimit = 3;   // a round went over the iteration limit
    static constexpr int FileChanged = 4; // a file changed after it was read; not written over
    static constexpr int DrawDiffers = 5; // verify: the draw is not the one its history makes

    // The table as the help texts print it.
    static QString helpText();
};

} // namespace rostrix
