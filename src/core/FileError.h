#pragma once

#include <QString>

namespace rostrix {

// A failure of the file layer or of a dialog, with a fixed number and
// description, as shown in the status line after "Name() Error # ".
struct FileError {
    int number = 0;
    QString description;

    static FileError fileNotFound();      // 53
    static FileError pathNotFound();      // 76
    static FileError pathAccessError();   // 75
    static FileError permissionDenied();  // 70
    static FileError inputPastEnd();      // 62
    static FileError badFileName();       // 52
    static FileError deviceIoError();     // 57
    static FileError diskFull();          // 61
    static FileError cancelSelected();    // 32755, a cancelled file chooser
    static FileError applicationDefined(); // 1, a command's own failure

    // The error text of a procedure: "Name() Error # " then the number with
    // one leading blank when it is not negative, a blank and the description.
    QString textFor(const QString& procedureName) const;

    bool operator==(const FileError&) const = default;
};

} // namespace rostrix
