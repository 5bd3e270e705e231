#pragma once

#include "contest/Contest.h"
#include "core/FileStamp.h"
#include "document/ContestDocument.h"

#include <QString>
#include <QTextStream>

namespace rostrix {

// Writes the contest a command changed to the file --out names. Written
// back over the contest file the command read, only when nobody changed
// that file meanwhile (the window, another run); the message then says so.
// The exit status: success, a file that changed, or one that cannot be
// written.
class ContestWriteBack {
public:
    struct Target {
        QString outPath;
        QString contestPath; // the file the command read
        FileStamp readStamp; // what it held when read
        QString what;        // "the scores", "the fly-off": what would be lost
    };

    // Saves the document's contest. "Contest saved to F." goes to note
    // (standard output, or the error stream when standard output holds
    // JSON).
    static int save(const Target& target, ContestDocument& document, QTextStream& note,
                    QTextStream& err);
};

} // namespace rostrix
