#pragma once

#include <QByteArray>

namespace rostrix {

// The temporary files a save makes beside its target (".rostrix-save-"
// and six letters or digits). A save holds a lock on its temporary file
// for as long as the file is its own; a process that is killed during a
// save loses its lock with it. A later save into the same folder removes
// the leftovers nobody holds any more, and never touches other files.
class SaveLeftovers {
public:
    // The name pattern's start; mkstemp replaces the Xs.
    static QByteArray temporaryTemplate(const QByteArray& folder);
    // Whether a file name (without folder) is one of our temporary names.
    static bool isOurName(const QByteArray& name);

    // Locks the file at path for this process; the descriptor that holds
    // the lock, or -1 when none could be taken (the save then goes on, it
    // is only less tidy).
    static int hold(const QByteArray& path);
    static void release(int holder);

    // Removes leftovers of earlier saves in folder: our names, plain files
    // of this user, held by no process and older than a few seconds (so a
    // save that has just made its file and not yet locked it keeps it).
    // Returns how many were removed.
    static int removeStale(const QByteArray& folder);
};

} // namespace rostrix
